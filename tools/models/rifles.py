"""The eight rifles and their scopes, one mesh for each node that takes a material.

A rifle's template (content/Templates/Pfb/Gun_<key>.xml) places "Stock", "Bolt" and "Magazine"
and the mounts of its parts; its meshes here are made in those nodes' own spaces: forward +z from
the trigger, up +y, metres. Each rifle keeps the silhouette below (its receiver, barrel and stock
outlines) and is finished here: edges rounded, barrels and tubes turned finer, a trigger and a
closed guard, rail teeth, sling swivels, a crowned muzzle, ribs on the magazines. The pistol grips
sit where the right glove of tools/models/people.py closes (a line 2.7 cm ahead of the wrist,
leaning back 17.5 degrees); the fore-ends' undersides are where the left glove rests.
"""

import os
import re

from kit import box, euler, lathe, moved, part, tube

# Shapes as (kind, name, position, rotation, ...): a box of a size; a lathe of (radius, height)
# points turned about its y with a number of segments; an extrusion of an (x, y) outline pushed
# depth along z, centred. The rotation is the node's, in Euler degrees (z, then x, then y).
SILHOUETTES = {
    "AK47 Rifle": {
        "Body": [
            ('box', 'Receiver', (0, -0.0156, 0.035), (0, 0, 0), (0.0546, 0.078, 0.27), '#3f464f'),
            ('box', 'Cover', (0, 0.0312, 0.02), (0, 0, 0), (0.0494, 0.026, 0.25), '#5b6470'),
            ('lathe', 'Barrel', (0, 0, 0), (90, 0, 0), ((0, 0.17), (0.0123, 0.17), (0.0104, 0.52), (0, 0.52)), 8, '#3f464f'),
            ('lathe', 'Gas Tube', (0, 0.0273, 0), (90, 0, 0), ((0, 0.17), (0.0117, 0.17), (0.0117, 0.37), (0, 0.37)), 8, '#3f464f'),
            ('box', 'Gas Block', (0, 0.013, 0.38), (0, 0, 0), (0.0286, 0.052, 0.03), '#2a2f36'),
            ('box', 'Front Sight', (0, 0.0234, 0.47), (0, 0, 0), (0.0182, 0.0585, 0.02), '#2a2f36'),
            ('box', 'Rear Sight', (0, 0.039, 0.15), (0, 0, 0), (0.039, 0.0182, 0.04), '#2a2f36'),
            ('box', 'Guard', (0, -0.091, 0.01), (0, 0, 0), (0.0156, 0.0104, 0.07), '#2a2f36'),
            ('box', 'Rail', (-0.0312, -0.0065, 0.02), (0, 0, 0), (0.0078, 0.039, 0.1), '#2a2f36'),
        ],
        "Stock": [
            ('extrude', 'Stock', (0, 0, 0), (0, -90, 0), ((-0.4, -0.169), (-0.4, -0.0195), (-0.1, 0.0065), (-0.1, -0.0585), (-0.36, -0.169)), 0.052, '#a0622f'),
            ('extrude', 'Grip', (0, 0, 0), (0, -90, 0), ((-0.025, -0.052), (0.018, -0.052), (-0.012, -0.1755), (-0.052, -0.169)), 0.039, '#7d4724'),
            ('box', 'Lower Guard', (0, -0.0156, 0.255), (0, 0, 0), (0.0572, 0.052, 0.17), '#a0622f'),
            ('box', 'Upper Guard', (0, 0.0325, 0.26), (0, 0, 0), (0.039, 0.026, 0.16), '#7d4724'),
        ],
        "Bolt": [
            ('box', 'Carrier', (0, 0, 0), (0, 0, 0), (0.0104, 0.0182, 0.06), '#9aa3ad'),
            ('lathe', 'Knob', (0.0052, 0, 0.03), (0, 0, 0), ((0, 0), (0.0104, 0.0039), (0.0104, 0.0156), (0, 0.0182)), 8, '#9aa3ad'),
        ],
        "Magazine": [
            ('extrude', 'Curve', (0, 0, 0), (0, -90, 0), ((-0.02, 0), (0.045, 0), (0.07, -0.117), (0.115, -0.234), (0.07, -0.2665), (0.03, -0.1495), (-0.02, -0.026)), 0.0338, '#8a4d2a'),
        ],
    },
    "AK47 Sight": {
        "Sight": [
            ('lathe', 'Tube', (0, 0.0569, 0), (90, 0, 0), ((0, -0.09), (0.0304, -0.09), (0.0304, -0.04), (0.0246, -0.025), (0.0246, 0.01), (0.0338, 0.06), (0.0338, 0.08), (0, 0.08)), 14, '#30353b'),
            ('box', 'Ring Back', (0, 0.0284, -0.01), (0, 0, 0), (0.0182, 0.0569, 0.018), '#2a2f36'),
            ('box', 'Ring Front', (0, 0.0284, -0.01), (0, 0, 0), (0.0182, 0.0569, 0.018), '#2a2f36'),
            ('box', 'Base', (0, 0.0052, -0.01), (0, 0, 0), (0.039, 0.0104, 0.088), '#2a2f36'),
            ('lathe', 'Turret Top', (0, 0.0788, -0.005), (0, 0, 0), ((0, 0), (0.0143, 0), (0.0143, 0.0208), (0, 0.0208)), 10, '#30353b'),
            ('lathe', 'Cap Top', (0, 0.0788, -0.005), (0, 0, 0), ((0, 0.0208), (0.0143, 0.0208), (0, 0.0234)), 10, '#c9cfd4'),
            ('lathe', 'Turret Side', (0.022, 0.0569, -0.005), (0, 0, -90), ((0, 0), (0.013, 0), (0.013, 0.0182), (0, 0.0182)), 10, '#30353b'),
        ],
    },
    "AWM Rifle": {
        "Body": [
            ('box', 'Action', (0, 0, 0), (0, 0, 0), (0.0572, 0.065, 0.24), '#3a4149'),
            ('box', 'Rail', (0, 0.0403, 0), (0, 0, 0), (0.0312, 0.0156, 0.26), '#2a2f36'),
            ('lathe', 'Barrel', (0, 0, 0), (90, 0, 0), ((0, 0.12), (0.0175, 0.12), (0.0163, 0.3), (0.0137, 0.84), (0, 0.84)), 6, '#3f464f'),
            ('box', 'Guard', (0, -0.0975, -0.02), (0, 0, 0), (0.0156, 0.0104, 0.07), '#2a2f36'),
        ],
        "Stock": [
            ('extrude', 'Butt', (0, 0, 0), (0, -90, 0), ((-0.56, -0.221), (-0.56, 0), (-0.5, 0), (-0.46, -0.13), (-0.15, -0.104), (-0.1, -0.052), (0.26, -0.039), (0.5, -0.039), (0.5, -0.0715), (0.3, -0.0975), (0.02, -0.0975), (-0.02, -0.208), (-0.07, -0.208), (-0.12, -0.143), (-0.42, -0.169), (-0.5, -0.221)), 0.0598, '#677847'),
            ('extrude', 'Comb', (0, 0, 0), (0, -90, 0), ((-0.54, 0), (-0.54, 0.0442), (-0.26, 0.0442), (-0.14, 0), (-0.14, -0.039), (-0.44, -0.039), (-0.48, 0)), 0.0546, '#677847'),
            ('box', 'Pad', (0, -0.091, -0.572), (0, 0, 0), (0.065, 0.26, 0.025), '#25292f'),
        ],
        "Bolt01": [
            ('lathe', 'Body', (0, 0, 0), (90, 0, 0), ((0, -0.07), (0.0156, -0.07), (0.0156, 0.08), (0, 0.08)), 8, '#a8b0ba'),
        ],
        "Bolt02": [
            ('box', 'Arm', (0.0312, 0, 0), (0, 0, 0), (0.0715, 0.0156, 0.014), '#a8b0ba'),
            ('lathe', 'Knob', (0.0715, 0, 0), (0, 0, 0), ((0, -0.026), (0.0208, -0.0208), (0.0247, 0), (0.0208, 0.0208), (0, 0.026)), 8, '#25292f'),
        ],
        "Magazine": [
            ('extrude', 'Box', (0, 0, 0), (0, -90, 0), ((-0.04, 0), (0.04, 0), (0.04, -0.078), (-0.04, -0.078)), 0.0416, '#2a2f36'),
        ],
    },
    "AWM Sight": {
        "Sight": [
            ('lathe', 'Tube', (0, 0.0715, 0), (90, 0, 0), ((0, -0.17), (0.0355, -0.17), (0.0355, -0.12), (0.0281, -0.105), (0.0281, 0.09), (0.0473, 0.14), (0.0473, 0.16), (0, 0.16)), 14, '#3d4a33'),
            ('box', 'Ring Back', (0, 0.0357, -0.09), (0, 0, 0), (0.0182, 0.0715, 0.018), '#2a2f36'),
            ('box', 'Ring Front', (0, 0.0357, 0.07), (0, 0, 0), (0.0182, 0.0715, 0.018), '#2a2f36'),
            ('box', 'Base', (0, 0.0052, -0.01), (0, 0, 0), (0.039, 0.0104, 0.176), '#2a2f36'),
            ('lathe', 'Turret Top', (0, 0.097, -0.005), (0, 0, 0), ((0, 0), (0.0143, 0), (0.0143, 0.0208), (0, 0.0208)), 10, '#3d4a33'),
            ('lathe', 'Cap Top', (0, 0.097, -0.005), (0, 0, 0), ((0, 0.0208), (0.0143, 0.0208), (0, 0.0234)), 10, '#25292f'),
            ('lathe', 'Turret Side', (0.0255, 0.0715, -0.005), (0, 0, -90), ((0, 0), (0.013, 0), (0.013, 0.0182), (0, 0.0182)), 10, '#3d4a33'),
        ],
    },
    "DSG Rifle": {
        "Body": [
            ('box', 'Receiver', (0, 0, 0.02), (0, 0, 0), (0.065, 0.078, 0.3), '#3a4149'),
            ('box', 'Rail', (0, 0.0468, 0.02), (0, 0, 0), (0.0338, 0.0156, 0.26), '#2a2f36'),
            ('lathe', 'Barrel', (0, 0, 0), (90, 0, 0), ((0, 0.17), (0.0182, 0.17), (0.0169, 0.5), (0.0143, 0.76), (0, 0.76)), 10, '#3f464f'),
            ('box', 'Guard', (0, -0.091, 0), (0, 0, 0), (0.0156, 0.0104, 0.07), '#2a2f36'),
        ],
        "Stock": [
            ('extrude', 'Butt', (0, 0, 0), (0, -90, 0), ((-0.48, -0.208), (-0.48, 0), (-0.42, 0), (-0.38, -0.104), (-0.12, -0.1105), (-0.06, -0.052), (0.02, -0.052), (0.02, -0.078), (-0.02, -0.195), (-0.07, -0.195), (-0.1, -0.143), (-0.38, -0.156), (-0.44, -0.208)), 0.0572, '#5d7082'),
            ('extrude', 'Comb', (0, 0, 0), (0, -90, 0), ((-0.46, 0), (-0.46, 0.039), (-0.2, 0.039), (-0.1, -0.013), (-0.1, -0.039), (-0.36, -0.039), (-0.4, 0)), 0.052, '#5d7082'),
            ('extrude', 'Fore End', (0, 0, 0), (0, -90, 0), ((0.05, -0.039), (0.5, -0.026), (0.5, -0.065), (0.45, -0.0845), (0.1, -0.091), (0.05, -0.078)), 0.065, '#5d7082'),
        ],
        "Bolt": [
            ('box', 'Lever', (0, 0, 0), (0, 0, 0), (0.013, 0.0182, 0.05), '#9aa3ad'),
            ('lathe', 'Knob', (0.0078, -0.0065, -0.02), (0, 0, 0), ((0, 0), (0.0117, 0.0039), (0.0117, 0.0182), (0, 0.0208)), 8, '#9aa3ad'),
        ],
        "Magazine": [
            ('extrude', 'Box', (0, 0, 0), (0, -90, 0), ((-0.025, 0), (0.035, 0), (0.035, -0.1105), (-0.025, -0.1105)), 0.039, '#2a2f36'),
        ],
    },
    "DSG Sight": {
        "Sight": [
            ('lathe', 'Tube', (0, 0.065, 0), (90, 0, 0), ((0, -0.145), (0.0338, -0.145), (0.0338, -0.095), (0.0263, -0.08), (0.0263, 0.065), (0.0439, 0.115), (0.0439, 0.135), (0, 0.135)), 14, '#2d3238'),
            ('box', 'Ring Back', (0, 0.0325, -0.065), (0, 0, 0), (0.0182, 0.065, 0.018), '#2a2f36'),
            ('box', 'Ring Front', (0, 0.0325, 0.045), (0, 0, 0), (0.0182, 0.065, 0.018), '#2a2f36'),
            ('box', 'Base', (0, 0.0052, -0.01), (0, 0, 0), (0.039, 0.0104, 0.1485), '#2a2f36'),
            ('lathe', 'Turret Top', (0, 0.0887, -0.005), (0, 0, 0), ((0, 0), (0.0143, 0), (0.0143, 0.0208), (0, 0.0208)), 10, '#2d3238'),
            ('lathe', 'Cap Top', (0, 0.0887, -0.005), (0, 0, 0), ((0, 0.0208), (0.0143, 0.0208), (0, 0.0234)), 10, '#5cc8ff'),
            ('lathe', 'Turret Side', (0.0237, 0.065, -0.005), (0, 0, -90), ((0, 0), (0.013, 0), (0.013, 0.0182), (0, 0.0182)), 10, '#2d3238'),
        ],
    },
    "M4A1 Rifle": {
        "Body": [
            ('box', 'Upper', (0, 0.0104, 0.03), (0, 0, 0), (0.0442, 0.0598, 0.2), '#25292f'),
            ('box', 'Rail', (0, 0.0481, 0.03), (0, 0, 0), (0.0312, 0.0156, 0.2), '#2a2f36'),
            ('box', 'Lower', (0, -0.039, 0.02), (0, 0, 0), (0.039, 0.0468, 0.15), '#30353c'),
            ('box', 'Magwell', (0, -0.0715, 0.075), (0, 0, 0), (0.0442, 0.052, 0.05), '#30353c'),
            ('box', 'Fore End', (0, 0, 0.23), (0, 0, 0), (0.0598, 0.065, 0.2), '#30353c'),
            ('box', 'Fore Rail', (0, 0.039, 0.23), (0, 0, 0), (0.0312, 0.013, 0.2), '#2a2f36'),
            ('lathe', 'Barrel', (0, 0, 0), (90, 0, 0), ((0, 0.33), (0.0111, 0.33), (0.0097, 0.5), (0, 0.5)), 8, '#3f464f'),
            ('extrude', 'Front Post', (0, 0, 0), (0, -90, 0), ((0.33, 0.026), (0.36, 0.026), (0.355, 0.078), (0.345, 0.078)), 0.0156, '#2a2f36'),
            ('lathe', 'Buffer', (0, 0.0065, 0), (90, 0, 0), ((0, -0.33), (0.0208, -0.33), (0.0208, -0.07), (0, -0.07)), 8, '#2a2f36'),
            ('box', 'Guard', (0, -0.091, 0.01), (0, 0, 0), (0.0156, 0.0104, 0.06), '#2a2f36'),
        ],
        "Stock": [
            ('extrude', 'Stock', (0, 0, 0), (0, -90, 0), ((-0.38, -0.1235), (-0.38, 0.0364), (-0.25, 0.0364), (-0.22, 0), (-0.24, -0.026), (-0.33, -0.052), (-0.34, -0.1235)), 0.0494, '#3a3f46'),
            ('extrude', 'Grip', (0, 0, 0), (0, -90, 0), ((-0.03, -0.0585), (0.015, -0.0585), (-0.012, -0.169), (-0.05, -0.1625)), 0.039, '#3a3f46'),
        ],
        "Bolt": [
            ('box', 'Handle', (0, 0, 0), (0, 0, 0), (0.039, 0.013, 0.03), '#5c646e'),
            ('box', 'Latch', (0, 0, 0.02), (0, 0, 0), (0.0156, 0.013, 0.04), '#5c646e'),
        ],
        "Magazine": [
            ('extrude', 'Box', (0, 0, 0), (0, -90, 0), ((-0.02, 0), (0.03, 0), (0.045, -0.169), (-0.003, -0.1755)), 0.0312, '#4a4f55'),
        ],
    },
    "M4A1 Sight": {
        "Sight": [
            ('lathe', 'Tube', (0, 0.0585, 0), (90, 0, 0), ((0, -0.095), (0.0321, -0.095), (0.0321, -0.045), (0.0263, -0.03), (0.0263, 0.015), (0.0355, 0.065), (0.0355, 0.085), (0, 0.085)), 14, '#272b31'),
            ('box', 'Ring Back', (0, 0.0292, -0.015), (0, 0, 0), (0.0182, 0.0585, 0.018), '#2a2f36'),
            ('box', 'Ring Front', (0, 0.0292, -0.005), (0, 0, 0), (0.0182, 0.0585, 0.018), '#2a2f36'),
            ('box', 'Base', (0, 0.0052, -0.01), (0, 0, 0), (0.039, 0.0104, 0.0935), '#2a2f36'),
            ('lathe', 'Turret Top', (0, 0.0822, -0.005), (0, 0, 0), ((0, 0), (0.0143, 0), (0.0143, 0.0208), (0, 0.0208)), 10, '#272b31'),
            ('lathe', 'Cap Top', (0, 0.0822, -0.005), (0, 0, 0), ((0, 0.0208), (0.0143, 0.0208), (0, 0.0234)), 10, '#2ec4a5'),
            ('lathe', 'Turret Side', (0.0237, 0.0585, -0.005), (0, 0, -90), ((0, 0), (0.013, 0), (0.013, 0.0182), (0, 0.0182)), 10, '#272b31'),
        ],
    },
    "M82A1 Rifle": {
        "Body": [
            ('box', 'Receiver', (0, -0.0065, 0.015), (0, 0, 0), (0.091, 0.13, 0.37), '#454c55'),
            ('box', 'Upper', (0, 0.0155, 0.3), (0, 0, 0), (0.088, 0.086, 0.2), '#454c55'),
            ('box', 'Rail', (0, 0.0676, 0.05), (0, 0, 0), (0.0364, 0.0182, 0.4), '#2a2f36'),
            ('box', 'Handle Bar', (0, 0.13, 0.28), (0, 0, 0), (0.0234, 0.0182, 0.16), '#2a2f36'),
            ('box', 'Handle Post A', (0, 0.091, 0.21), (0, 0, 0), (0.0208, 0.065, 0.016), '#2a2f36'),
            ('box', 'Handle Post B', (0, 0.091, 0.35), (0, 0, 0), (0.0208, 0.065, 0.016), '#2a2f36'),
            ('box', 'Shroud', (0, 0, 0.475), (0, 0, 0), (0.0962, 0.104, 0.55), '#3b4149'),
            ('box', 'Slot 4', (0, 0.026, 0.28), (0, 0, 0), (0.0988, 0.026, 0.05), '#1d2024'),
            ('box', 'Slot 5', (0, 0.026, 0.36), (0, 0, 0), (0.0988, 0.026, 0.05), '#1d2024'),
            ('box', 'Slot 6', (0, 0.026, 0.44), (0, 0, 0), (0.0988, 0.026, 0.05), '#1d2024'),
            ('box', 'Slot 1', (0, 0.026, 0.52), (0, 0, 0), (0.0988, 0.026, 0.05), '#1d2024'),
            ('box', 'Slot 2', (0, 0.026, 0.6), (0, 0, 0), (0.0988, 0.026, 0.05), '#1d2024'),
            ('box', 'Slot 3', (0, 0.026, 0.68), (0, 0, 0), (0.0988, 0.026, 0.05), '#1d2024'),
            ('lathe', 'Barrel', (0, 0, 0), (90, 0, 0), ((0, 0.75), (0.0221, 0.75), (0.0208, 1.06), (0, 1.06)), 10, '#3f464f'),
            ('box', 'Guard', (0, -0.13, -0.03), (0, 0, 0), (0.0182, 0.013, 0.08), '#2a2f36'),
        ],
        "Stock": [
            ('extrude', 'Butt', (0, 0, 0), (0, -90, 0), ((-0.52, -0.208), (-0.52, 0.039), (-0.17, 0.039), (-0.17, -0.065), (-0.4, -0.078), (-0.45, -0.208)), 0.065, '#3c4249'),
            ('box', 'Pad', (0, -0.0845, -0.54), (0, 0, 0), (0.078, 0.26, 0.04), '#25292f'),
            ('box', 'Monopod', (0, -0.143, -0.4), (0, 0, 0), (0.026, 0.13, 0.02), '#2a2f36'),
            ('extrude', 'Grip', (0, 0, 0), (0, -90, 0), ((-0.04, -0.0715), (0.01, -0.0715), (-0.015, -0.208), (-0.06, -0.2015)), 0.0442, '#25292f'),
        ],
        "Bolt": [
            ('box', 'Handle', (0, 0, 0), (0, 0, 0), (0.0182, 0.0234, 0.04), '#a8b0ba'),
        ],
        "Magazine": [
            ('extrude', 'Box', (0, 0, 0), (0, -90, 0), ((-0.045, 0), (0.045, 0), (0.045, -0.143), (-0.045, -0.143)), 0.065, '#2a2f36'),
        ],
    },
    "M82A1 Sight": {
        "Sight": [
            ('lathe', 'Tube', (0, 0.0813, 0), (90, 0, 0), ((0, -0.18), (0.0372, -0.18), (0.0372, -0.13), (0.0316, -0.115), (0.0316, 0.1), (0.0524, 0.15), (0.0524, 0.17), (0, 0.17)), 14, '#262a30'),
            ('box', 'Ring Back', (0, 0.0406, -0.1), (0, 0, 0), (0.0182, 0.0813, 0.018), '#2a2f36'),
            ('box', 'Ring Front', (0, 0.0406, 0.08), (0, 0, 0), (0.0182, 0.0813, 0.018), '#2a2f36'),
            ('box', 'Base', (0, 0.0052, -0.01), (0, 0, 0), (0.039, 0.0104, 0.187), '#2a2f36'),
            ('lathe', 'Turret Top', (0, 0.1102, -0.005), (0, 0, 0), ((0, 0), (0.0143, 0), (0.0143, 0.0208), (0, 0.0208)), 10, '#262a30'),
            ('lathe', 'Cap Top', (0, 0.1102, -0.005), (0, 0, 0), ((0, 0.0208), (0.0143, 0.0208), (0, 0.0234)), 10, '#ef5350'),
            ('lathe', 'Turret Side', (0.029, 0.0813, -0.005), (0, 0, -90), ((0, 0), (0.013, 0), (0.013, 0.0182), (0, 0.0182)), 10, '#262a30'),
        ],
    },
    "MosinFinal Rifle": {
        "Body": [
            ('lathe', 'Receiver', (0, 0, 0), (90, 0, 0), ((0, -0.07), (0.0208, -0.07), (0.0208, 0.13), (0, 0.13)), 10, '#3f464f'),
            ('lathe', 'Barrel', (0, 0, 0), (90, 0, 0), ((0, 0.13), (0.0156, 0.13), (0.0137, 0.5), (0.0117, 0.84), (0, 0.84)), 8, '#3f464f'),
            ('box', 'Front Sight', (0, 0.0234, 0.82), (0, 0, 0), (0.0156, 0.039, 0.03), '#2a2f36'),
            ('box', 'Rear Sight', (0, 0.0208, 0.24), (0, 0, 0), (0.0338, 0.0208, 0.06), '#2a2f36'),
            ('box', 'Band 1', (0, -0.0156, 0.56), (0, 0, 0), (0.065, 0.0715, 0.018), '#3f464f'),
            ('box', 'Band 2', (0, -0.0156, 0.36), (0, 0, 0), (0.065, 0.065, 0.014), '#3f464f'),
            ('box', 'Guard', (0, -0.0975, 0), (0, 0, 0), (0.0156, 0.0104, 0.09), '#2a2f36'),
            ('box', 'Trigger', (0, -0.0754, 0), (0, 0, 0), (0.0078, 0.039, 0.008), '#2a2f36'),
        ],
        "Stock": [
            ('extrude', 'Stock', (0, 0, 0), (0, -90, 0), ((-0.62, -0.195), (-0.615, 0.0065), (-0.22, -0.0052), (-0.06, -0.0234), (0.14, -0.0182), (0.62, -0.0156), (0.62, -0.039), (0.14, -0.065), (0.06, -0.0754), (-0.05, -0.078), (-0.1, -0.1235), (-0.2, -0.0975), (-0.6, -0.195)), 0.0598, '#a0622f'),
            ('box', 'Handguard', (0, 0.0182, 0.42), (0, 0, 0), (0.0416, 0.0182, 0.3), '#7d4724'),
            ('box', 'Butt Plate', (0, -0.0936, -0.622), (0, 0, 0), (0.0624, 0.2054, 0.012), '#2a2f36'),
        ],
        "Bolt01": [
            ('lathe', 'Body', (0, 0, 0), (90, 0, 0), ((0, -0.06), (0.0143, -0.06), (0.0143, 0.07), (0, 0.07)), 8, '#8f98a3'),
        ],
        "Bolt02": [
            ('box', 'Arm', (0.026, -0.0156, 0), (0, 0, -35), (0.065, 0.013, 0.012), '#8f98a3'),
            ('lathe', 'Knob', (0.052, -0.052, 0), (0, 0, 0), ((0, 0), (0.0156, 0.0052), (0.0169, 0.0208), (0, 0.0312)), 8, '#8f98a3'),
        ],
        "Magazine": [
            ('lathe', 'Round', (0, 0, 0), (90, 0, 0), ((0, -0.03), (0.0078, -0.03), (0.0078, 0.015), (0.0052, 0.03), (0, 0.036)), 6, '#c9a04a'),
        ],
    },
    "MosinFinal Sight": {
        "Sight": [
            ('lathe', 'Tube', (0, 0.052, 0), (90, 0, 0), ((0, -0.11), (0.0287, -0.11), (0.0287, -0.06), (0.0228, -0.045), (0.0228, 0.03), (0.0304, 0.08), (0.0304, 0.1), (0, 0.1)), 14, '#2d3238'),
            ('box', 'Ring Back', (0, 0.026, -0.03), (0, 0, 0), (0.0182, 0.052, 0.018), '#2a2f36'),
            ('box', 'Ring Front', (0, 0.026, 0.01), (0, 0, 0), (0.0182, 0.052, 0.018), '#2a2f36'),
            ('box', 'Base', (0, 0.0052, -0.01), (0, 0, 0), (0.039, 0.0104, 0.11), '#2a2f36'),
            ('lathe', 'Turret Top', (0, 0.0722, -0.005), (0, 0, 0), ((0, 0), (0.0143, 0), (0.0143, 0.0208), (0, 0.0208)), 10, '#2d3238'),
            ('lathe', 'Cap Top', (0, 0.0722, -0.005), (0, 0, 0), ((0, 0.0208), (0.0143, 0.0208), (0, 0.0234)), 10, '#b08d57'),
            ('lathe', 'Turret Side', (0.0202, 0.052, -0.005), (0, 0, -90), ((0, 0), (0.013, 0), (0.013, 0.0182), (0, 0.0182)), 10, '#2d3238'),
        ],
    },
    "Scar Rifle": {
        "Body": [
            ('box', 'Upper', (0, 0.0156, 0.09), (0, 0, 0), (0.0598, 0.0728, 0.44), '#bf9f70'),
            ('box', 'Top Rail', (0, 0.0598, 0.09), (0, 0, 0), (0.0312, 0.0156, 0.44), '#2a2f36'),
            ('box', 'Side Rail', (0.0338, 0, 0.24), (0, 0, 0), (0.013, 0.0234, 0.12), '#2a2f36'),
            ('box', 'Lower', (0, -0.0416, 0.02), (0, 0, 0), (0.0442, 0.052, 0.16), '#25292f'),
            ('box', 'Magwell', (0, -0.078, 0.07), (0, 0, 0), (0.0468, 0.039, 0.05), '#25292f'),
            ('lathe', 'Barrel', (0, 0, 0), (90, 0, 0), ((0, 0.31), (0.0117, 0.31), (0.0111, 0.46), (0, 0.46)), 8, '#3f464f'),
            ('box', 'Hinge', (0, 0.0065, -0.14), (0, 0, 0), (0.052, 0.065, 0.03), '#25292f'),
            ('box', 'Guard', (0, -0.0962, 0.01), (0, 0, 0), (0.0156, 0.0104, 0.06), '#25292f'),
        ],
        "Stock": [
            ('extrude', 'Stock', (0, 0, 0), (0, -90, 0), ((-0.42, -0.143), (-0.42, 0.0468), (-0.16, 0.0468), (-0.16, -0.026), (-0.3, -0.0364), (-0.36, -0.143)), 0.052, '#bf9f70'),
            ('box', 'Pad', (0, -0.0481, -0.43), (0, 0, 0), (0.0546, 0.1898, 0.02), '#25292f'),
            ('extrude', 'Grip', (0, 0, 0), (0, -90, 0), ((-0.03, -0.065), (0.015, -0.065), (-0.012, -0.1755), (-0.05, -0.169)), 0.039, '#25292f'),
        ],
        "Bolt": [
            ('box', 'Handle', (0, 0, 0), (0, 0, 0), (0.0156, 0.0156, 0.03), '#5c646e'),
            ('lathe', 'Knob', (-0.0104, 0, 0), (0, 0, 0), ((0, 0), (0.0104, 0.0026), (0, 0.026)), 8, '#5c646e'),
        ],
        "Magazine": [
            ('extrude', 'Box', (0, 0, 0), (0, -90, 0), ((-0.02, 0), (0.03, 0), (0.04, -0.13), (-0.008, -0.1352)), 0.0338, '#25292f'),
        ],
    },
    "Scar Sight": {
        "Sight": [
            ('lathe', 'Tube', (0, 0.0618, 0), (90, 0, 0), ((0, -0.105), (0.0321, -0.105), (0.0321, -0.055), (0.0263, -0.04), (0.0263, 0.025), (0.0372, 0.075), (0.0372, 0.095), (0, 0.095)), 14, '#b59468'),
            ('box', 'Ring Back', (0, 0.0309, -0.025), (0, 0, 0), (0.0182, 0.0618, 0.018), '#2a2f36'),
            ('box', 'Ring Front', (0, 0.0309, 0.005), (0, 0, 0), (0.0182, 0.0618, 0.018), '#2a2f36'),
            ('box', 'Base', (0, 0.0052, -0.01), (0, 0, 0), (0.039, 0.0104, 0.1045), '#2a2f36'),
            ('lathe', 'Turret Top', (0, 0.0855, -0.005), (0, 0, 0), ((0, 0), (0.0143, 0), (0.0143, 0.0208), (0, 0.0208)), 10, '#b59468'),
            ('lathe', 'Cap Top', (0, 0.0855, -0.005), (0, 0, 0), ((0, 0.0208), (0.0143, 0.0208), (0, 0.0234)), 10, '#25292f'),
            ('lathe', 'Turret Side', (0.0237, 0.0618, -0.005), (0, 0, -90), ((0, 0), (0.013, 0), (0.013, 0.0182), (0, 0.0182)), 10, '#b59468'),
        ],
    },
    "Tar21 Rifle": {
        "Body": [
            ('box', 'Rail', (0, 0.0572, 0.02), (0, 0, 0), (0.0312, 0.0156, 0.28), '#2a2f36'),
            ('lathe', 'Barrel', (0, 0, 0), (90, 0, 0), ((0, 0.2), (0.0123, 0.2), (0.0111, 0.42), (0, 0.42)), 8, '#3f464f'),
            ('box', 'Port', (0.0403, 0.0065, -0.16), (0, 0, 0), (0.0078, 0.0325, 0.06), '#2a2f36'),
            ('box', 'Butt Pad', (0, -0.0364, -0.4), (0, 0, 0), (0.078, 0.169, 0.02), '#25292f'),
        ],
        "Stock": [
            ('extrude', 'Shell', (0, 0, 0), (0, -90, 0), ((-0.39, -0.1235), (-0.39, 0.052), (0.13, 0.052), (0.22, 0.026), (0.24, -0.013), (0.22, -0.052), (0.06, -0.0585), (0.06, -0.052), (-0.18, -0.0585), (-0.2, -0.1235)), 0.0754, '#66753f'),
            ('extrude', 'Guard', (0, 0, 0), (0, -90, 0), ((0, -0.065), (0.16, -0.065), (0.17, -0.143), (0.13, -0.182), (0.01, -0.182), (0.03, -0.1625), (0.115, -0.156), (0.13, -0.0975), (0.01, -0.091)), 0.039, '#66753f'),
            ('extrude', 'Grip', (0, 0, 0), (0, -90, 0), ((-0.03, -0.0585), (0.015, -0.0585), (0, -0.169), (-0.04, -0.1664)), 0.0416, '#3c4430'),
        ],
        "Bolt": [
            ('box', 'Handle', (0, 0, 0), (0, 0, 0), (0.0156, 0.0156, 0.03), '#5c646e'),
        ],
        "Magazine": [
            ('extrude', 'Box', (0, 0, 0), (0, -90, 0), ((-0.02, 0), (0.03, 0), (0.038, -0.169), (-0.01, -0.1716)), 0.0338, '#2f3338'),
        ],
    },
    "Tar21 Sight": {
        "Sight": [
            ('lathe', 'Tube', (0, 0.0585, 0), (90, 0, 0), ((0, -0.08), (0.0338, -0.08), (0.0338, -0.03), (0.0298, -0.015), (0.0298, 0), (0.0338, 0.05), (0.0338, 0.07), (0, 0.07)), 14, '#3c4430'),
            ('box', 'Ring Back', (0, 0.0292, 0), (0, 0, 0), (0.0182, 0.0585, 0.018), '#2a2f36'),
            ('box', 'Ring Front', (0, 0.0292, -0.02), (0, 0, 0), (0.0182, 0.0585, 0.018), '#2a2f36'),
            ('box', 'Base', (0, 0.0052, -0.01), (0, 0, 0), (0.039, 0.0104, 0.077), '#2a2f36'),
            ('lathe', 'Turret Top', (0, 0.0857, -0.005), (0, 0, 0), ((0, 0), (0.0143, 0), (0.0143, 0.0208), (0, 0.0208)), 10, '#3c4430'),
            ('lathe', 'Cap Top', (0, 0.0857, -0.005), (0, 0, 0), ((0, 0.0208), (0.0143, 0.0208), (0, 0.0234)), 10, '#25292f'),
            ('lathe', 'Turret Side', (0.0272, 0.0585, -0.005), (0, 0, -90), ((0, 0), (0.013, 0), (0.013, 0.0182), (0, 0.0182)), 10, '#3c4430'),
        ],
    },
}


def bevel_for(size):
    return min(0.006, 0.18 * min(size))


def shape(spec, fine=False):
    """One shape of a silhouette as a part; fine turns lathes smoother (scopes, seen up close)."""
    kind, name = spec[0], spec[1]
    pos, rot = spec[2], spec[3]
    m = euler(rot)
    if kind == "box":
        size, colour = spec[4], spec[5]
        p = box(name, (0, 0, 0), size, colour, bevel=bevel_for(size))
    elif kind == "lathe":
        profile, segs, colour = spec[4], spec[5], spec[6]
        radius = max(r for r, _ in profile)
        segs = max(segs, 32 if fine and radius > 0.02 else 16 if radius > 0.02 else 12)
        p = lathe(name, (0, 0, 0), (0, 1, 0), [(r, h) for r, h in profile], colour, n=segs)
    else:
        outline, depth, colour = spec[4], spec[5], spec[6]
        # The outline (x, y) at z from -depth/2 to depth/2, as the template's shapes have it.
        n = len(outline)
        verts = [(x, y, -depth / 2) for x, y in outline] + [(x, y, depth / 2) for x, y in outline]
        faces = [tuple(range(n)), tuple(range(n, 2 * n))] + [(i, (i + 1) % n, n + (i + 1) % n, n + i) for i in range(n)]
        # Stocks, grips and shells are rounded over their whole edge, as moulded or carved.
        p = part(name, verts, faces, colour, bevel=min(0.011, depth * 0.3), bevel_segments=2)
    return moved(p, m, pos)


def rail_teeth(spec, pitch=0.014):
    """Cross slots on a rail: a row of teeth along its top."""
    _, name, pos, rot, size, colour = spec
    out = []
    count = int(size[2] / pitch)
    for i in range(count):
        z = pos[2] - size[2] / 2 + pitch * (i + 0.5)
        out.append(box("Tooth", (pos[0], pos[1] + size[1] / 2 + 0.002, z), (size[0] + 0.004, 0.004, pitch * 0.55), colour))
    return out


def guard_loop(spec):
    """The trigger guard as a closed bow in place of the flat bar, with the trigger inside."""
    _, name, pos, rot, size, colour = spec
    y, z0, z1 = pos[1], pos[2] - size[2] / 2, pos[2] + size[2] / 2
    top = -0.045
    bow = [(0, top, z0 - 0.005), (0, y + 0.004, z0 + 0.004), (0, y, (z0 + z1) / 2), (0, y + 0.004, z1 - 0.006), (0, top, z1 + 0.004)]
    trigger = [(0, top - 0.002, 0.006), (0, top - 0.02, 0.004), (0, top - 0.034, -0.004)]
    return [tube("Guard", bow, [0.0045] * 5, colour, n=6, up=(1, 0, 0)),
            tube("Trigger", trigger, [(0.003, 0.004), (0.0028, 0.0035), (0.0025, 0.003)], "#15181c", n=6, up=(1, 0, 0), dome=(False, True))]


def swivel(z, y, colour="#2a2f36"):
    """A sling swivel: a small ring under the stock or fore-end."""
    pts = [(0, y, z - 0.012), (0, y - 0.012, z - 0.006), (0, y - 0.012, z + 0.006), (0, y, z + 0.012)]
    return tube("Swivel", pts, [0.0022] * 4, colour, n=5, up=(1, 0, 0))


def finish(key, mesh_name, specs):
    parts = []
    for spec in specs:
        if spec[0] == "box" and spec[1] == "Guard":
            parts += guard_loop(spec)
            continue
        parts.append(shape(spec, fine=mesh_name == "Sight"))
        if spec[0] == "box" and "Rail" in spec[1] and spec[4][2] > 0.08:
            parts += rail_teeth(spec)
        if spec[0] == "lathe" and spec[1] == "Barrel":
            # A crown at the muzzle and a bore you can see into.
            end = max(h for _, h in spec[4])
            r = max(r for r, h in spec[4] if abs(h - end) < 1e-6 or r > 0) * 0.9
            parts.append(moved(lathe("Crown", (0, 0, 0), (0, 1, 0), [(r * 1.08, end - 0.012), (r * 1.08, end - 0.002), (r * 0.55, end + 0.0005), (0, end + 0.0005)],
                                     "#1d2024", n=12), euler(spec[3]), spec[2]))
    if mesh_name == "Magazine":
        parts += magazine_ribs(specs)
    if mesh_name == "Stock" and key in SWIVELS:
        for z, y in SWIVELS[key]:
            parts.append(swivel(z, y))
    return parts


def magazine_ribs(specs):
    """Two thin ribs across a magazine's sides, a little inside its outline."""
    out = []
    for spec in specs:
        if spec[0] != "extrude":
            continue
        outline, depth = spec[4], spec[5]
        ys = [y for _, y in outline]
        xs = [x for x, _ in outline]
        lo, hi = min(ys), max(ys)
        for t in (0.35, 0.7):
            y = hi + (lo - hi) * t
            # The outline's width at this height, from the edges that cross it.
            cross = []
            n = len(outline)
            for i in range(n):
                (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % n]
                if (y0 - y) * (y1 - y) < 0:
                    cross.append(x0 + (x1 - x0) * (y - y0) / (y1 - y0))
            if len(cross) < 2:
                continue
            a, b = min(cross) + 0.004, max(cross) - 0.004
            rib = box("Rib", ((a + b) / 2, y, 0), (b - a, 0.006, depth + 0.004), "#1d2024")
            out.append(moved(rib, euler(spec[3]), spec[2]))
    return out


# What each rifle adds to its silhouette, in the same shapes: ports, vents, flutes and knobs.
DARK = "#15181c"
DETAILS = {
    "AK47": {"Body": [("box", "Port", (0.0285, 0.012, 0.07), (0, 0, 0), (0.004, 0.02, 0.08), DARK),
                      ("box", "Cover Rib", (0, 0.0445, 0.02), (0, 0, 0), (0.012, 0.004, 0.22), "#4b535d")],
             "Stock": [("box", "Vent", (sx * 0.0292, -0.014, z), (0, 0, 0), (0.003, 0.01, 0.03), "#5e3518")
                       for sx in (-1, 1) for z in (0.2, 0.25, 0.3)]},
    "AWM": {"Body": [("box", "Flute", (x, y, 0.5), (0, 0, 0), (0.004 if x == 0 else 0.003, 0.003 if x == 0 else 0.004, 0.32), DARK)
                     for x, y in ((0.0157, 0), (-0.0157, 0), (0, 0.0157), (0, -0.0157))] +
                    [("box", "Port", (0.0295, 0.01, 0.02), (0, 0, 0), (0.003, 0.022, 0.07), DARK)]},
    "DSG": {"Body": [("box", "Port", (0.0332, 0.012, 0.04), (0, 0, 0), (0.003, 0.022, 0.07), DARK)],
            "Stock": [("box", "Vent", (sx * 0.0335, -0.06, z), (0, 0, 0), (0.003, 0.012, 0.04), "#465563")
                      for sx in (-1, 1) for z in (0.2, 0.27, 0.34)]},
    "M4A1": {"Body": [("box", "Port", (0.0228, 0.008, 0.06), (0, 0, 0), (0.003, 0.02, 0.06), DARK),
                      ("lathe", "Assist", (0.022, 0.02, -0.035), (0, 0, -90), ((0, 0), (0.007, 0), (0.007, 0.012), (0, 0.014)), 10, "#3a3f46")] +
                     [("box", "Slot", (sx * 0.0305, 0.0, z), (0, 0, 0), (0.003, 0.03, 0.014), DARK)
                      for sx in (-1, 1) for z in (0.16, 0.2, 0.24, 0.28, 0.32)]},
    "M82A1": {"Body": [("box", "Port", (0.0462, 0.01, 0.1), (0, 0, 0), (0.003, 0.03, 0.1), DARK)]},
    "MosinFinal": {"Body": [("lathe", "Collar", (0, 0, 0.13), (90, 0, 0), ((0, 0), (0.0215, 0), (0.0215, 0.012), (0, 0.012)), 12, "#2a2f36")]},
    "Scar": {"Body": [("box", "Port", (0.0302, 0.006, 0.05), (0, 0, 0), (0.003, 0.02, 0.07), DARK)] +
                     [("box", "Slot", (sx * 0.0302, -0.012, z), (0, 0, 0), (0.003, 0.012, 0.03), "#8c7350")
                      for sx in (-1, 1) for z in (0.22, 0.27)]},
    "Tar21": {"Stock": [("box", "Cheek Rest", (0, 0.058, -0.26), (0, 0, 0), (0.06, 0.012, 0.2), "#3c4430")]},
}


# Sling swivels (z, y) under each stock.
SWIVELS = {"AK47": [(-0.3, -0.12)], "AWM": [(-0.36, -0.14), (0.42, -0.1)], "DSG": [(-0.3, -0.158), (0.44, -0.09)],
           "MosinFinal": [(-0.42, -0.113), (0.5, -0.045)], "M82A1": [(-0.4, -0.08)], "Scar": [(-0.33, -0.1)],
           "M4A1": [(-0.33, -0.1)], "Tar21": [(-0.3, -0.12)]}


def eyecup(specs):
    """A rubber eyecup on the scope's eyepiece: the lathe's first (rear) ring, a little larger."""
    for spec in specs:
        if spec[0] == "lathe" and spec[1] == "Tube":
            back = min(h for _, h in spec[4])
            r = max(r for r, h in spec[4] if abs(h - back) < 1e-6)
            # Open at the back: the lens behind it shows the view through the scope.
            ring = lathe("Eyecup", (0, 0, 0), (0, 1, 0), [(r * 0.94, back - 0.016), (r * 1.1, back - 0.012), (r * 1.1, back + 0.002),
                                                          (r * 1.04, back + 0.012)], "#15181c", n=32, caps=False)
            return [moved(ring, euler(spec[3]), spec[2])]
    return []


def meshes():
    out = {}
    for key, pieces in SILHOUETTES.items():
        gun, kind = key.split(" ")
        for mesh_name, specs in pieces.items():
            if kind == "Rifle":
                specs = specs + DETAILS.get(gun, {}).get(mesh_name, [])
            parts = finish(gun, mesh_name, specs)
            if kind == "Sight":
                parts += eyecup(specs)
            out["%s %s" % (gun, mesh_name)] = parts
    for gun in GUNS:
        out[gun + " Stand"] = stand(gun)
    return out




# ---------------------------------------------------------------- the arsenal's rest
GUNS = [key.split(" ")[0] for key in SILHOUETTES if key.endswith("Rifle")]
PFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Templates", "Pfb")


def node_position(gun, node):
    text = open(os.path.join(PFB, "Gun_%s.xml" % gun)).read()
    found = re.search(r'<Node name="%s" position="([^"]+)"' % node, text)
    return tuple(float(v) for v in found.group(1).split()) if found else (0.0, 0.0, 0.0)


def edges(gun):
    """The rifle's edges in its own space: body, stock and magazine where they hang."""
    pieces = SILHOUETTES[gun + " Rifle"]
    out = []
    for mesh_name, specs in pieces.items():
        offset = node_position(gun, mesh_name) if mesh_name not in ("Body", "Stock") else (0, 0, 0)
        for spec in specs:
            p = shape(spec)
            v = [tuple(x[i] + offset[i] for i in range(3)) for x in p["verts"]]
            for f in p["faces"]:
                out += [(v[f[i]], v[f[(i + 1) % len(f)]]) for i in range(len(f))]
    return out


def underside(lines, z):
    """The lowest point of the rifle across z, or None where nothing is."""
    ys = []
    for a, b in lines:
        if (a[2] - z) * (b[2] - z) <= 0 and a[2] != b[2]:
            ys.append(a[1] + (b[1] - a[1]) * (z - a[2]) / (b[2] - a[2]))
    return min(ys) if ys else None


def stand(gun):
    """A low plinth the length of the rifle with two padded cradles, one under the butt-stock and
    one under the fore-end, each up to the rifle's underside there."""
    lines = edges(gun)
    pts = [a for a, _ in lines]
    z0, z1 = min(p[2] for p in pts), max(p[2] for p in pts)
    floor = min(p[1] for p in pts) - 0.035
    parts = [box("Plinth", (0, floor - 0.016, (z0 + z1) / 2), (0.15, 0.032, z1 - z0 + 0.08), "#1f2c3a", bevel=0.008),
             box("Top", (0, floor + 0.001, (z0 + z1) / 2), (0.128, 0.006, z1 - z0 + 0.05), "#2b3d50", bevel=0.002),
             box("Edge", (0, floor - 0.016, z1 + 0.041), (0.11, 0.01, 0.004), "#ffb62e", bevel=0.001)]
    length = z1 - z0
    for z in (z0 + length * 0.2, z0 + length * 0.72):
        top = underside(lines, z)
        if top is None:
            continue
        parts.append(tube("Post", [(0, floor, z), (0, top - 0.012, z)], [0.012, 0.009], "#8a97a6", n=12))
        parts.append(box("Foot", (0, floor + 0.006, z), (0.07, 0.01, 0.05), "#8a97a6", bevel=0.003))
        cradle = [(-0.034, top + 0.012, z), (-0.024, top - 0.006, z), (0, top - 0.011, z), (0.024, top - 0.006, z), (0.034, top + 0.012, z)]
        parts.append(tube("Cradle", cradle, [(0.006, 0.014)] * 5, "#ffb62e", n=8, up=(0, 0, 1), dome=(True, True)))
    return parts


def round_rest(gun):
    """Where the arsenal lays the rifle's round: across the plinth's top near the muzzle, under the
    barrel, as large as it is."""
    pts = [a for a, _ in edges(gun)]
    floor = min(p[1] for p in pts) - 0.035
    return (0.04, floor + 0.004 + 0.008, max(p[2] for p in pts) - 0.05)


def display_templates():
    """Pfb/Display_<gun>: the rifle on its rest, as the arsenal shows it, and where its round lies."""
    for gun in GUNS:
        with open(os.path.join(PFB, "Display_%s.xml" % gun), "w") as fh:
            fh.write('<!-- Made by tools/models/rifles.py: the rifle on its rest in the arsenal. -->\n'
                     '<Use template="Pfb/Gun_%s" name="Display_%s">\n'
                     '  <Node name="Stand"><ModelShape model="Rifles" mesh="%s Stand"/><MeshRenderer material="Mat/Arsenal_Stand"/></Node>\n'
                     '  <Node name="Round Rest" position="%s"/>\n'
                     '</Use>\n' % (gun, gun, gun, " ".join("%.4g" % v for v in round_rest(gun))))


if __name__ == "__main__":
    display_templates()
