"""Builds the shooters, rifles and crates in Blender and writes them as glTF to content/Models.

    blender --background --factory-startup --python tools/models/build.py

(tools/models/regenerate runs it, then the templates and clips.) people.py, rifles.py and crates.py
describe the meshes as parts in the game's space (kit.py); here each mesh becomes one Blender
object: its parts joined, their edges bevelled where asked, cut by planes, turned outward, shaded
smooth with sharp edges kept, and one material per colour. The exporter writes Blender's space with +y up;
the game mirrors z on reading (src/engine/render/assets/model.h). Each file records the digest of
the scripts it came from (digest.py), which a test compares.
"""
import json
import os
import sys

import bmesh
import bpy
from mathutils import Vector

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import digest  # noqa: E402
import crates  # noqa: E402
import people  # noqa: E402
import rifles  # noqa: E402

MODELS = os.path.join(HERE, "..", "..", "content", "Models")


def blender_point(v):
    # The game's (x right, y up, z forward) is Blender's (x right, y forward, z up).
    return Vector((v[0], v[2], v[1]))


def linear(hex_colour):
    def channel(c):
        c = int(c, 16) / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    h = hex_colour.lstrip("#")
    return (channel(h[0:2]), channel(h[2:4]), channel(h[4:6]), 1.0)


MATERIALS = {}


def material(hex_colour):
    key = hex_colour.lower()
    if key not in MATERIALS:
        mat = bpy.data.materials.new(key)
        mat.use_nodes = True
        shader = mat.node_tree.nodes["Principled BSDF"]
        shader.inputs["Base Color"].default_value = linear(key)
        shader.inputs["Roughness"].default_value = 0.8
        MATERIALS[key] = mat
    return MATERIALS[key]


def part_mesh(p):
    """One part as its own bmesh: bevelled, cut and facing outward."""
    bm = bmesh.new()
    verts = [bm.verts.new(blender_point(v)) for v in p["verts"]]
    for f in p["faces"]:
        try:
            bm.faces.new([verts[i] for i in f])
        except ValueError:
            pass  # a face already made by a collapsed ring
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-6)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    if p.get("bevel"):
        bmesh.ops.bevel(bm, geom=list(bm.edges), offset=p["bevel"], segments=p.get("bevel_segments", 1),
                        affect="EDGES", clamp_overlap=True, profile=0.5)
    for point, normal in p.get("cuts", []):
        geom = list(bm.verts) + list(bm.edges) + list(bm.faces)
        bmesh.ops.bisect_plane(bm, geom=geom, dist=1e-6, plane_co=blender_point(point),
                               plane_no=blender_point(normal), clear_outer=True)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def build_object(name, parts):
    mesh = bpy.data.meshes.new(name)
    bm = bmesh.new()
    slots = []
    for p in parts:
        pm = part_mesh(p)
        colour = p["colour"].lower()
        if colour not in slots:
            slots.append(colour)
        index = slots.index(colour)
        for f in pm.faces:
            f.material_index = index
        tmp = bpy.data.meshes.new("tmp")
        pm.to_mesh(tmp)
        pm.free()
        bm.from_mesh(tmp)
        bpy.data.meshes.remove(tmp)
    bmesh.ops.triangulate(bm, faces=bm.faces, quad_method="BEAUTY", ngon_method="BEAUTY")
    bm.to_mesh(mesh)
    bm.free()
    for colour in slots:
        mesh.materials.append(material(colour))
    for poly in mesh.polygons:
        poly.use_smooth = True
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = 0.72  # radians: rounder than this reads as one surface
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def export(file_name, meshes, sources):
    if not meshes:
        return
    bpy.ops.wm.read_factory_settings(use_empty=True)
    MATERIALS.clear()
    for name, parts in meshes.items():
        build_object(name, parts)
    path = os.path.join(MODELS, file_name + ".gltf")
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLTF_SEPARATE", export_yup=True,
                              export_apply=True, export_normals=True, export_texcoords=False,
                              export_colors=False, export_materials="EXPORT", export_cameras=False,
                              export_lights=False, export_animations=False, export_skins=False,
                              export_morph=False)
    with open(path) as fh:
        doc = json.load(fh)
    doc["asset"]["extras"] = {"sources": sources, "sha256": digest.of(sources)}
    with open(path, "w") as fh:
        json.dump(doc, fh, indent=1, sort_keys=True)
        fh.write("\n")
    tris = sum(len(mesh.polygons) for mesh in bpy.data.meshes)
    print("%s: %d meshes, %d triangles" % (path, len(meshes), tris))


def main():
    os.makedirs(MODELS, exist_ok=True)
    export("Shooters", people.meshes(), digest.SOURCES["Shooters"])
    export("Rifles", rifles.meshes(), digest.SOURCES["Rifles"])
    export("Crates", crates.meshes(), digest.SOURCES["Crates"])


main()
