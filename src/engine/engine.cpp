namespace brisvane {}
