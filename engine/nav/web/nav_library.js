// The navigation library of the browser build: Recast, Detour and DetourCrowd compiled to a
// WebAssembly module of their own (web/nav's npm package), loaded before main() runs and
// driven from engine/nav/web/web_nav_backend.cpp. Objects of the library are kept here by
// number; vectors cross as pointers into this program's heap (HEAPF32/HEAPU32), the
// library's memory is its own (lib.HEAP*). Pass --pre-js this file; the library's two files
// go to nav/ beside the program (Module.locateFile may place them elsewhere).
(function () {
  var preRun = Module['preRun'] || [];
  if (typeof preRun == 'function') preRun = [preRun];
  Module['preRun'] = preRun;

  preRun.push(function () {
    addRunDependency('warden-nav');
    var jsPath = locateFile('nav/recast-navigation.wasm.js');
    var wasmPath = locateFile('nav/recast-navigation.wasm.wasm');
    var loading;
    if (typeof ENVIRONMENT_IS_NODE != 'undefined' && ENVIRONMENT_IS_NODE) {
      var nodeUrl = require('url');
      var nodeFs = require('fs');
      var nodePath = require('path');
      loading = import(nodeUrl.pathToFileURL(nodePath.resolve(jsPath)).href).then(function (m) {
        return m.default({ 'wasmBinary': nodeFs.readFileSync(wasmPath) });
      });
    } else {
      var jsUrl = new URL(jsPath, document.baseURI).href;
      var wasmUrl = new URL(wasmPath, document.baseURI).href;
      loading = import(jsUrl).then(function (m) {
        return m.default({ 'locateFile': function () { return wasmUrl; } });
      });
    }
    loading.then(function (lib) {
      Module['wardenNav'] = makeBridge(lib);
      removeRunDependency('warden-nav');
    }, function (e) {
      // The game still starts: with no mesh nobody walks, and the log says why.
      err('Navigation library could not be loaded from ' + jsPath + ': ' + e);
      Module['wardenNav'] = null;
      removeRunDependency('warden-nav');
    });
  });

  function makeBridge(lib) {
    var objs = [null];
    var free = [];
    function put(o) {
      var id = free.length ? free.pop() : objs.length;
      objs[id] = o;
      return id;
    }
    function drop(id) {
      objs[id] = null;
      free.push(id);
    }
    function vec(ptr) {
      return [HEAPF32[ptr >> 2], HEAPF32[(ptr >> 2) + 1], HEAPF32[(ptr >> 2) + 2]];
    }
    function putVec(ptr, x, y, z) {
      HEAPF32[ptr >> 2] = x;
      HEAPF32[(ptr >> 2) + 1] = y;
      HEAPF32[(ptr >> 2) + 2] = z;
    }
    // A crowd agent's parameters as the library takes them; the caller destroys the object.
    function agentParams(radius, height, maxAcceleration, maxSpeed, collisionQueryRange,
                         pathOptimizationRange, separationWeight, updateFlags, avoidanceType, filterType) {
      var p = new lib.dtCrowdAgentParams();
      p.set_radius(radius);
      p.set_height(height);
      p.set_maxAcceleration(maxAcceleration);
      p.set_maxSpeed(maxSpeed);
      p.set_collisionQueryRange(collisionQueryRange);
      p.set_pathOptimizationRange(pathOptimizationRange);
      p.set_separationWeight(separationWeight);
      p.set_updateFlags(updateFlags);
      p.set_obstacleAvoidanceType(avoidanceType);
      p.set_queryFilterType(filterType);
      return p;
    }
    function ok(status) { return (status & 0x40000000) !== 0 && (status & 0x80000000) === 0; }
    function failed(status) { return (status & 0x80000000) !== 0; }
    function sized(Kind, n) {
      var a = new Kind();
      a.resize(n);
      return a;
    }

    var recast = new lib.Recast();
    var ctx = new lib.rcContext();
    var builder = new lib.DetourNavMeshBuilder();
    var detour = new lib.Detour();
    var uref = new lib.UnsignedIntRef();
    var iref = new lib.IntRef();
    var fref = new lib.FloatRef();
    var bref = new lib.BoolRef();
    var v3 = new lib.Vec3();
    var maxPolysInBox = 1024;
    var boxPolys = sized(lib.UnsignedIntArray, maxPolysInBox);
    var pathOut = new lib.UnsignedIntArray();
    var visited = new lib.UnsignedIntArray();
    var cornerPath = new lib.UnsignedIntArray();
    var cornerVerts = sized(lib.FloatArray, 3 * 4);
    var cornerFlags = sized(lib.UnsignedCharArray, 4);
    var cornerRefs = sized(lib.UnsignedIntArray, 4);

    // The agent's path corridor inside the library's memory: the bindings reach only part of
    // it, and a planned path is handed over by writing it there. Layout (checked on the
    // first agent): pos[3], target[3], path pointer, path count, path capacity.
    var layoutChecked = false;
    var layoutOk = false;
    function corridorOf(agent) { return lib.getPointer(agent.get_corridor()); }
    function checkLayout(agent) {
      if (layoutChecked) return layoutOk;
      layoutChecked = true;
      var a = lib.getPointer(agent), c = corridorOf(agent);
      var f = lib.HEAPF32, i = lib.HEAP32;
      layoutOk = c - a === 4 && f[c >> 2] === agent.get_npos(0) && f[(c >> 2) + 2] === agent.get_npos(2) &&
        f[(c >> 2) + 3] === agent.get_npos(0) && i[(c + 28) >> 2] === 1 && i[(c + 32) >> 2] > 1 &&
        i[(c + 24) >> 2] !== 0;
      if (!layoutOk) err('Navigation: the crowd library is not the expected build; agents will not walk');
      return layoutOk;
    }
    function corridorPath(agent) {
      var c = corridorOf(agent);
      var n = lib.HEAP32[(c + 28) >> 2];
      var p = lib.HEAPU32[(c + 24) >> 2] >> 2;
      return lib.HEAPU32.slice(p, p + n);
    }
    function writeCorridorPath(agent, path) {
      var c = corridorOf(agent);
      var cap = lib.HEAP32[(c + 32) >> 2];
      var n = Math.min(path.length, cap);
      var p = lib.HEAPU32[(c + 24) >> 2] >> 2;
      for (var k = 0; k < n; ++k) lib.HEAPU32[p + k] = path[k];
      lib.HEAP32[(c + 28) >> 2] = n;
    }

    function mesh(id) { return objs[id]; }

    return {
      // Voxelises one cluster: each run of walkable cells along X is one thin quad inside its
      // cells at the span's top, so rasterising it gives one span per walkable cell.
      voxelise: function (cellsPtr, w, h, bminPtr, bmaxPtr, spanTop, cs, ch, walkableHeight, walkableClimb,
                          minRegionArea, mergeRegionArea, maxEdgeError, nvp, polyFlags, polyArea) {
        var bmin = vec(bminPtr), bmax = vec(bmaxPtr);
        var y = bmin[1] + (spanTop - 0.5) * ch;
        var verts = [], tris = [];
        for (var j = 0; j < h; ++j) {
          var row = cellsPtr + j * w;
          for (var i = 0; i < w;) {
            if (!HEAPU8[row + i]) { ++i; continue; }
            var i0 = i;
            while (i < w && HEAPU8[row + i]) ++i;
            var x0 = bmin[0] + (i0 + 0.25) * cs, x1 = bmin[0] + (i - 1 + 0.75) * cs;
            var z0 = bmin[2] + (j + 0.25) * cs, z1 = bmin[2] + (j + 0.75) * cs;
            var v = verts.length / 3;
            verts.push(x0, y, z0, x1, y, z0, x1, y, z1, x0, y, z1);
            tris.push(v, v + 2, v + 1, v, v + 3, v + 2);
          }
        }
        var hf = recast.allocHeightfield(), chf = recast.allocCompactHeightfield();
        var cset = recast.allocContourSet(), pmesh = recast.allocPolyMesh();
        var good = recast.createHeightfield(ctx, hf, w, h, bmin, bmax, cs, ch);
        if (good && tris.length) {
          var nt = tris.length / 3;
          var va = new lib.FloatArray(), ta = new lib.IntArray(), aa = new lib.UnsignedCharArray();
          va.copy(verts, verts.length);
          ta.copy(tris, tris.length);
          var areas = new Array(nt);
          for (var k = 0; k < nt; ++k) areas[k] = 63;  // walkable
          aa.copy(areas, nt);
          good = recast.rasterizeTriangles(ctx, va, verts.length / 3, ta, aa, nt, hf, 1);
          lib.destroy(va);
          lib.destroy(ta);
          lib.destroy(aa);
        }
        good = good && recast.buildCompactHeightfield(ctx, walkableHeight, walkableClimb, hf, chf);
        good = good && recast.buildRegionsMonotone(ctx, chf, 0, minRegionArea, mergeRegionArea);
        good = good && recast.buildContours(ctx, chf, maxEdgeError, 0, cset, lib.RC_CONTOUR_TESS_WALL_EDGES);
        good = good && recast.buildPolyMesh(ctx, cset, nvp, pmesh);
        recast.freeHeightfield(hf);
        recast.freeCompactHeightfield(chf);
        recast.freeContourSet(cset);
        if (!good) {
          recast.freePolyMesh(pmesh);
          return 0;
        }
        var n = pmesh.get_npolys();
        for (var p = 0; p < n; ++p) {
          pmesh.set_flags(p, polyFlags);
          pmesh.set_areas(p, polyArea);
        }
        return put(pmesh);
      },
      polysCount: function (id) { return objs[id].get_npolys(); },
      freePolys: function (id) {
        recast.freePolyMesh(objs[id]);
        drop(id);
      },

      // Merges the clusters into one single-tile mesh: its id, or -1 (merge), -2 (data), -3
      // (init) when that step failed.
      buildMesh: function (idsPtr, count, walkableHeight, walkableRadius, walkableClimb, cs, ch) {
        var list = lib._malloc(4 * Math.max(count, 1));
        for (var k = 0; k < count; ++k) lib.HEAPU32[(list >> 2) + k] = lib.getPointer(objs[HEAP32[(idsPtr >> 2) + k]]);
        var merged = recast.allocPolyMesh();
        var good = recast.mergePolyMeshes(ctx, list, count, merged);
        lib._free(list);
        if (!good) {
          recast.freePolyMesh(merged);
          return -1;
        }
        var params = new lib.dtNavMeshCreateParams();
        builder.setPolyMeshCreateParams(params, merged);
        params.set_walkableHeight(walkableHeight);
        params.set_walkableRadius(walkableRadius);
        params.set_walkableClimb(walkableClimb);
        for (var a = 0; a < 3; ++a) {
          params.set_bmin(a, merged.get_bmin(a));
          params.set_bmax(a, merged.get_bmax(a));
        }
        params.set_cs(cs);
        params.set_ch(ch);
        params.set_buildBvTree(true);
        var result = builder.createNavMeshData(params);
        recast.freePolyMesh(merged);
        lib.destroy(params);
        if (!result.get_success()) return -2;
        var navMesh = new lib.NavMesh();
        if (!navMesh.initSolo(result.get_navMeshData())) {  // the mesh owns the data from here
          navMesh.destroy();
          return -3;
        }
        var tile = navMesh.getTile(0);
        var polyCount = tile.get_header().get_polyCount();
        var salt = new lib.UnsignedIntRef(), it = new lib.UnsignedIntRef(), ip = new lib.UnsignedIntRef();
        navMesh.decodePolyId(0xffffffff, salt, it, ip);
        var links = [];  // per polygon: its link count, then the linked polygons' indices
        for (var p = 0; p < polyCount; ++p) {
          var at = links.length;
          links.push(0);
          for (var l = tile.get_polys(p).get_firstLink() >>> 0; l !== 0xffffffff; ) {
            var link = tile.get_links(l);
            navMesh.decodePolyId(link.get_ref() >>> 0, salt, it, ip);
            links.push(ip.get_value());
            ++links[at];
            l = link.get_next() >>> 0;
          }
        }
        navMesh.decodePolyId(0xffffffff, salt, it, ip);
        return put({ navMesh: navMesh, polyCount: polyCount, base: navMesh.getPolyRefBase(tile) >>> 0,
                     polyMask: ip.get_value() >>> 0, links: links });
      },
      meshPolyCount: function (id) { return mesh(id).polyCount; },
      meshRefBase: function (id) { return mesh(id).base; },
      meshPolyMask: function (id) { return mesh(id).polyMask; },
      meshLinksLength: function (id) { return mesh(id).links.length; },
      meshCopyLinks: function (id, outPtr) { HEAP32.set(mesh(id).links, outPtr >> 2); },
      freeMesh: function (id) {
        mesh(id).navMesh.destroy();
        drop(id);
      },

      newQuery: function () { return put({ query: null, filter: new lib.dtQueryFilter() }); },
      queryInit: function (id, meshId, maxNodes) {
        var q = objs[id];
        if (q.query) q.query.destroy();
        q.query = new lib.NavMeshQuery();
        return ok(q.query.init(mesh(meshId).navMesh, maxNodes)) ? 1 : 0;
      },
      findNearestPoly: function (id, centerPtr, extPtr, refPtr, nearestPtr) {
        var q = objs[id];
        if (!q.query) return 0;
        uref.set_value(0);
        var status = q.query.findNearestPoly(vec(centerPtr), vec(extPtr), q.filter, uref, v3, bref);
        HEAPU32[refPtr >> 2] = uref.get_value() >>> 0;
        putVec(nearestPtr, v3.get_x(), v3.get_y(), v3.get_z());
        return failed(status) ? 0 : 1;
      },
      queryPolygons: function (id, centerPtr, extPtr, outPtr, max) {
        var q = objs[id];
        if (!q.query) return 0;
        iref.set_value(0);
        q.query.queryPolygons(vec(centerPtr), vec(extPtr), q.filter, boxPolys, iref, Math.min(max, maxPolysInBox));
        var n = iref.get_value();
        for (var k = 0; k < n; ++k) HEAPU32[(outPtr >> 2) + k] = boxPolys.get(k) >>> 0;
        return n;
      },
      closestPointOnPoly: function (id, ref, posPtr, outPtr) {
        var q = objs[id];
        if (!q.query) return 0;
        var status = q.query.closestPointOnPoly(ref, vec(posPtr), v3, bref);
        if (failed(status)) return 0;
        putVec(outPtr, v3.get_x(), v3.get_y(), v3.get_z());
        return 1;
      },
      findPath: function (id, start, end, startPtr, endPtr, outPtr, max) {
        var q = objs[id];
        if (!q.query) return 0;
        q.query.findPath(start, end, vec(startPtr), vec(endPtr), q.filter, pathOut, max);
        var n = Math.min(pathOut.get_size(), max);
        for (var k = 0; k < n; ++k) HEAPU32[(outPtr >> 2) + k] = pathOut.get(k) >>> 0;
        return n;
      },
      freeQuery: function (id) {
        var q = objs[id];
        if (q.query) q.query.destroy();
        lib.destroy(q.filter);
        drop(id);
      },

      newCrowd: function () { return put({ crowd: detour.allocCrowd(), query: null, params: [] }); },
      crowdInit: function (id, maxAgents, maxRadius, meshId) {
        var c = objs[id];
        var good = c.crowd.init(maxAgents, maxRadius, mesh(meshId).navMesh.getNavMesh());
        c.query = good ? new lib.NavMeshQuery(c.crowd.getNavMeshQuery()) : null;
        c.params = [];
        return good ? 1 : 0;
      },
      crowdSetAvoidance: function (id, band, velBias, weightDesVel, weightCurVel, weightSide, weightToi, horizTime,
                                   gridSize, adaptiveDivs, adaptiveRings, adaptiveDepth) {
        var p = new lib.dtObstacleAvoidanceParams();
        p.set_velBias(velBias);
        p.set_weightDesVel(weightDesVel);
        p.set_weightCurVel(weightCurVel);
        p.set_weightSide(weightSide);
        p.set_weightToi(weightToi);
        p.set_horizTime(horizTime);
        p.set_gridSize(gridSize);
        p.set_adaptiveDivs(adaptiveDivs);
        p.set_adaptiveRings(adaptiveRings);
        p.set_adaptiveDepth(adaptiveDepth);
        objs[id].crowd.setObstacleAvoidanceParams(band, p);
        lib.destroy(p);
      },
      crowdAdd: function (id, posPtr, radius, height, maxAcceleration, maxSpeed, collisionQueryRange,
                          pathOptimizationRange, separationWeight, updateFlags, avoidanceType, filterType) {
        var c = objs[id];
        var p = agentParams(radius, height, maxAcceleration, maxSpeed, collisionQueryRange,
                            pathOptimizationRange, separationWeight, updateFlags, avoidanceType, filterType);
        var idx = c.crowd.addAgent(vec(posPtr), p);
        lib.destroy(p);
        if (idx >= 0) checkLayout(c.crowd.getEditableAgent(idx));
        return idx;
      },
      crowdUpdateParams: function (id, idx, radius, height, maxAcceleration, maxSpeed, collisionQueryRange,
                                   pathOptimizationRange, separationWeight, updateFlags, avoidanceType, filterType) {
        var p = agentParams(radius, height, maxAcceleration, maxSpeed, collisionQueryRange,
                            pathOptimizationRange, separationWeight, updateFlags, avoidanceType, filterType);
        objs[id].crowd.updateAgentParameters(idx, p);
        lib.destroy(p);
      },
      // Floats: radius, height, maxAcceleration, maxSpeed, collisionQueryRange,
      // pathOptimizationRange, separationWeight; then the three byte fields as floats.
      crowdParams: function (id, idx, outPtr) {
        var p = objs[id].crowd.getAgent(idx).get_params();
        var o = outPtr >> 2;
        HEAPF32[o] = p.get_radius();
        HEAPF32[o + 1] = p.get_height();
        HEAPF32[o + 2] = p.get_maxAcceleration();
        HEAPF32[o + 3] = p.get_maxSpeed();
        HEAPF32[o + 4] = p.get_collisionQueryRange();
        HEAPF32[o + 5] = p.get_pathOptimizationRange();
        HEAPF32[o + 6] = p.get_separationWeight();
        HEAPF32[o + 7] = p.get_updateFlags();
        HEAPF32[o + 8] = p.get_obstacleAvoidanceType();
        HEAPF32[o + 9] = p.get_queryFilterType();
      },
      crowdRemove: function (id, idx) { objs[id].crowd.removeAgent(idx); },
      crowdCapacity: function (id) { return objs[id].crowd.getAgentCount(); },
      crowdActive: function (id, idx) { return objs[id].crowd.getAgent(idx).get_active() ? 1 : 0; },
      crowdHasTarget: function (id, idx) {
        return objs[id].crowd.getAgent(idx).get_targetState() !== lib.DT_CROWDAGENT_TARGET_NONE ? 1 : 0;
      },
      crowdResetTarget: function (id, idx) { objs[id].crowd.resetMoveTarget(idx); },
      crowdRequestVelocity: function (id, idx, x, y, z) { objs[id].crowd.requestMoveVelocity(idx, [x, y, z]); },
      crowdStop: function (id, idx) {
        var a = objs[id].crowd.getEditableAgent(idx);
        for (var k = 0; k < 3; ++k) {
          a.set_vel(k, 0);
          a.set_nvel(k, 0);
          a.set_dvel(k, 0);
        }
      },
      crowdPosition: function (id, idx, outPtr) {
        var a = objs[id].crowd.getAgent(idx);
        putVec(outPtr, a.get_npos(0), a.get_npos(1), a.get_npos(2));
      },
      crowdPin: function (id, idx, x, y, z) {
        var a = objs[id].crowd.getEditableAgent(idx);
        a.set_npos(0, x);
        a.set_npos(1, y);
        a.set_npos(2, z);
        for (var k = 0; k < 3; ++k) {
          a.set_vel(k, 0);
          a.set_nvel(k, 0);
        }
      },
      crowdVelocity: function (id, idx, outPtr) {
        var a = objs[id].crowd.getAgent(idx);
        putVec(outPtr, a.get_vel(0), a.get_vel(1), a.get_vel(2));
      },
      crowdCorners: function (id, idx, vertsPtr, flagsPtr, max) {
        var a = objs[id].crowd.getAgent(idx);
        var n = Math.min(a.get_ncorners(), max);
        for (var k = 0; k < 3 * n; ++k) HEAPF32[(vertsPtr >> 2) + k] = a.get_cornerVerts(k);
        for (var k2 = 0; k2 < n; ++k2) HEAPU8[flagsPtr + k2] = a.get_cornerFlags(k2);
        return n;
      },
      crowdFirstPoly: function (id, idx) {
        var a = objs[id].crowd.getAgent(idx);
        if (!layoutOk) return 0;
        var c = corridorOf(a);
        return lib.HEAP32[(c + 28) >> 2] > 0 ? lib.HEAPU32[lib.HEAPU32[(c + 24) >> 2] >> 2] : 0;
      },
      // What the crowd's own move request does once its search is done, with our path.
      crowdSetPath: function (id, idx, targetPtr, targetRef, pathPtr, count) {
        var a = objs[id].crowd.getEditableAgent(idx);
        if (!layoutOk) return;
        var target = vec(targetPtr);
        var c = corridorOf(a);
        for (var k = 0; k < 3; ++k) lib.HEAPF32[(c >> 2) + 3 + k] = target[k];
        writeCorridorPath(a, HEAPU32.subarray(pathPtr >> 2, (pathPtr >> 2) + count));
        a.get_boundary().reset();
        lib.HEAPU8[lib.getPointer(a) + 2] = 0;  // not a partial path
        a.set_topologyOptTime(0);
        a.set_targetRef(targetRef);
        for (var k2 = 0; k2 < 3; ++k2) a.set_targetPos(k2, target[k2]);
        a.set_targetPathqRef(0);
        a.set_targetReplan(false);
        a.set_targetReplanTime(0);
        a.set_targetState(lib.DT_CROWDAGENT_TARGET_VALID);
        a.set_ncorners(0);
      },
      crowdPlaceOn: function (id, idx, ref, posPtr) {
        var a = objs[id].crowd.getEditableAgent(idx);
        var pos = vec(posPtr);
        for (var k = 0; k < 3; ++k) a.set_npos(k, pos[k]);
        a.get_corridor().reset(ref, pos);
      },
      // The corridor's corners as the crowd finds them: the straight path along it, less the
      // points at the agent's feet.
      crowdFindCorners: function (id, idx, vertsPtr, flagsPtr, max) {
        var c = objs[id];
        var a = c.crowd.getAgent(idx);
        if (!layoutOk || !c.query) return 0;
        max = Math.min(max, 4);
        var cp = corridorOf(a);
        var f = lib.HEAPF32;
        var pos = [f[cp >> 2], f[(cp >> 2) + 1], f[(cp >> 2) + 2]];
        var target = [f[(cp >> 2) + 3], f[(cp >> 2) + 4], f[(cp >> 2) + 5]];
        var path = corridorPath(a);
        cornerPath.copy(Array.prototype.slice.call(path), path.length);
        iref.set_value(0);
        c.query.findStraightPath(pos, target, cornerPath, cornerVerts, cornerFlags, cornerRefs, iref, max, 0);
        var n = iref.get_value();
        var verts = [], flags = [];
        for (var k = 0; k < n; ++k) {
          verts.push(cornerVerts.get(3 * k), cornerVerts.get(3 * k + 1), cornerVerts.get(3 * k + 2));
          flags.push(cornerFlags.get(k));
        }
        while (n) {
          var dx = verts[0] - pos[0], dz = verts[2] - pos[2];
          if ((flags[0] & lib.DT_STRAIGHTPATH_OFFMESH_CONNECTION) || dx * dx + dz * dz > 0.01 * 0.01) break;
          --n;
          verts.splice(0, 3);
          flags.splice(0, 1);
        }
        for (var k2 = 0; k2 < n; ++k2) {
          if (flags[k2] & lib.DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
            n = k2 + 1;
            break;
          }
        }
        for (var k3 = 0; k3 < 3 * n; ++k3) HEAPF32[(vertsPtr >> 2) + k3] = verts[k3];
        for (var k4 = 0; k4 < n; ++k4) HEAPU8[flagsPtr + k4] = flags[k4];
        return n;
      },
      // Moves the corridor's start along the surface and merges the polygons crossed into it,
      // as the crowd does when it moves an agent.
      crowdMoveAlong: function (id, idx, x, y, z) {
        var c = objs[id];
        var a = c.crowd.getEditableAgent(idx);
        if (!layoutOk || !c.query) return;
        var cp = corridorOf(a);
        var f = lib.HEAPF32;
        var pos = [f[cp >> 2], f[(cp >> 2) + 1], f[(cp >> 2) + 2]];
        var path = corridorPath(a);
        if (!path.length) return;
        var status = c.query.moveAlongSurface(path[0], pos, [x, y, z], c.crowd.getFilter(0), v3, visited, 16);
        if (ok(status)) {
          var nvisited = visited.get_size();
          var vis = [];
          for (var k = 0; k < nvisited; ++k) vis.push(visited.get(k) >>> 0);
          var cap = lib.HEAP32[(cp + 32) >> 2];
          var merged = mergeStartMoved(Array.prototype.slice.call(path), cap, vis);
          writeCorridorPath(a, merged);
          fref.set_value(pos[1]);
          c.query.getPolyHeight(merged[0], [v3.get_x(), v3.get_y(), v3.get_z()], fref);
          var result = [v3.get_x(), fref.get_value(), v3.get_z()];
          for (var k2 = 0; k2 < 3; ++k2) f[(cp >> 2) + k2] = result[k2];
        }
        var moved = [f[cp >> 2], f[(cp >> 2) + 1], f[(cp >> 2) + 2]];
        for (var k3 = 0; k3 < 3; ++k3) a.set_npos(k3, moved[k3]);
      },
      crowdUpdate: function (id, dt) { objs[id].crowd.update(dt, null); },
      freeCrowd: function (id) {
        detour.freeCrowd(objs[id].crowd);
        drop(id);
      },
    };
  }

  // The polygons visited by a move from the corridor's start, joined to the rest of it at the
  // furthest polygon they share.
  function mergeStartMoved(path, maxPath, visited) {
    var furthestPath = -1, furthestVisited = -1;
    for (var i = path.length - 1; i >= 0; --i) {
      var found = false;
      for (var j = visited.length - 1; j >= 0; --j) {
        if (path[i] === visited[j]) {
          furthestPath = i;
          furthestVisited = j;
          found = true;
        }
      }
      if (found) break;
    }
    if (furthestPath === -1 || furthestVisited === -1) return path;
    var req = visited.length - furthestVisited;
    var orig = Math.min(furthestPath + 1, path.length);
    var size = Math.max(0, path.length - orig);
    if (req + size > maxPath) size = maxPath - req;
    var out = [];
    for (var k = 0; k < req; ++k) out.push(visited[visited.length - 1 - k]);
    for (var k2 = 0; k2 < size; ++k2) out.push(path[orig + k2]);
    return out;
  }
})();
