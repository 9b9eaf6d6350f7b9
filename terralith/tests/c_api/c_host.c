/* A host written in C89 against <terralith/terralith_c.h> alone: it reads
 * every kind of sample with the readers that read it, checks what it reads,
 * writes a line file with attributes and reads it back, writes a polygon file
 * with its arc topology, loads a colour library, a legend and a project that
 * it writes byte by byte, and makes the mistakes hosts make with handles and
 * buffers, each of which must give a code and a message rather than a crash.
 *
 *   c_host SAMPLES_FOLDER OUTPUT_FILE
 *
 * Exit status 0 when every check held; each failed check is printed. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <terralith/terralith_c.h>

/* Runs groups of checks against the C interface one after another from main, with the failures
   counter as the state they share and the source of the exit status. A failed check prints a line
   and counts, and the run goes on; some groups also skip their remaining steps when a file they
   need cannot be opened or created. Reading groups get the samples folder, while writing groups
   get the output path and reuse it or add suffixes to it, so they must run in turn. A group that
   installs a file table or provokes errors withdraws or clears that state itself, because later
   groups look at the same library state. */
static int failures = 0;

/* The value in got is printed but never judged, so callers pass whatever helps to explain a
   failure, or 0 when there is nothing useful. It is a long because C89 printf has no portable
   format for wider or fixed-width types. */
static void check(int condition, const char* what, long got) {
  if (!condition) {
    printf("FAIL: %s (got %ld)\n", what, got);
    ++failures;
  }
}

/* Like check, but for result codes: the printed line carries the library's own text for the code
   beside both numbers. The casts to long match %ld whatever type int32_t is on the platform. */
static void check_code(int32_t code, int32_t expected, const char* what) {
  if (code != expected) {
    printf("FAIL: %s: %ld (%s), expected %ld\n", what, (long)code, terralith_result_text(code),
           (long)expected);
    ++failures;
  }
}

/* Joins folder and name with a slash into the caller's buffer. The 2 stands for the slash and the
   terminating zero: "samples" and "cities.WT" need 7 + 9 + 2 = 18 bytes. When that does not fit,
   the result is an empty string and the buffer is left untouched, so sprintf never runs past its
   end. */
static const char* path_of(const char* folder, const char* name, char* path, size_t size) {
  if (strlen(folder) + strlen(name) + 2 > size) return "";
  sprintf(path, "%s/%s", folder, name);
  return path;
}

/* The first field's value of record r as UTF-8 equals the expected text. */
static int name_is(terralith_reader* reader, int record, const char* utf8) {
  /* Room for 63 bytes of UTF-8 and the terminator, enough for the short sample names compared
     here. */
  char converted[64];
  const char* stored = terralith_reader_read_string(reader, record, 0);
  int32_t n = terralith_stored_text_to_utf8(stored, -1, 936, converted, sizeof converted);
  /* The length is tested first: after a failed conversion the buffer may hold nothing that strcmp
     could read. */
  return n >= 0 && strcmp(converted, utf8) == 0;
}

/* "北京", "长江", "林地", "名称" in UTF-8. */
static const char kBeijing[] = "\xE5\x8C\x97\xE4\xBA\xAC";
static const char kChangjiang[] = "\xE9\x95\xBF\xE6\xB1\x9F";
static const char kForest[] = "\xE6\x9E\x97\xE5\x9C\xB0";
static const char kNameField[] = "\xE5\x90\x8D\xE7\xA7\xB0";

/* Reads the same point file with each of the three readers and expects identical answers from
   them, so a difference between readers shows up here under the same check text. */
static void read_points(const char* folder) {
  char path[1024];
  int kinds[3] = {TERRALITH_PLAIN_READER, TERRALITH_FAST_READER, TERRALITH_MEM_READER};
  int k;
  for (k = 0; k < 3; ++k) {
    terralith_reader* reader = NULL;
    terralith_geometry* g = terralith_geometry_create();
    terralith_pnt_info point;
    char note[260];
    char field[64];
    int width = 0;
    int32_t rc = terralith_reader_open(path_of(folder, "cities.WT", path, sizeof path), kinds[k], &reader);
    check_code(rc, TERRALITH_SUCCESS, "open cities.WT");
    /* The failure is counted already, and the steps below need an open reader, so go on with the
       next kind. */
    if (rc != TERRALITH_SUCCESS) continue;
    check(terralith_reader_kind(reader) == kinds[k], "reader kind", terralith_reader_kind(reader));
    check_code(terralith_reader_read_point(reader, 0, &point, g), TERRALITH_SUCCESS, "read point 0");
    check(point.status == 1 && g->pointCount == 1 && g->x[0] == 116.4 && g->y[0] == 39.9, "point 0", 0);
    /* Start with an empty text, so that the comparison below has a terminated string even if the
       note could not be read. */
    note[0] = 0;
    check_code(terralith_reader_get_note(reader, 0, note, sizeof note), TERRALITH_SUCCESS, "note of point 0");
    /* Notes come back in the bytes of the file, here GBK with two bytes a character. Field names
       are different: the check further down expects them in UTF-8. */
    check(strcmp(note, "\xB1\xB1\xBE\xA9") == 0, "note of point 0 as stored", (long)strlen(note));
    check_code(terralith_reader_check_attribute_table(reader), TERRALITH_SUCCESS, "cities table");
    check(terralith_reader_get_field_count(reader) == 2, "cities fields",
          terralith_reader_get_field_count(reader));
    /* The return value is the field's type, 0 for this text field; the name and width come back
       through the pointers, and details that are not wanted are passed as NULL. */
    check(terralith_reader_get_field_info(reader, 0, field, sizeof field, &width, NULL, NULL) == 0,
          "field 0 type", width);
    check(strcmp(field, kNameField) == 0 && width == 10, "field 0 name in UTF-8", width);
    check(terralith_reader_get_field_index(reader, kNameField) == 0, "field index by UTF-8 name", 0);
    check(name_is(reader, 0, kBeijing), "city 0 name", 0);
    check(terralith_reader_read_long(reader, 0, 1) == 21540000, "city 0 population",
          (long)terralith_reader_read_long(reader, 0, 1));
    /* The value readers return the value itself and have no room for a code, so success is asked
       for separately. This call reports on the latest value read and must come before another one. */
    check_code(terralith_reader_last_value_result(reader), TERRALITH_SUCCESS, "last value read");
    /* The value is dropped on purpose. The file's records are numbered 0 to 2, so record 3 is the
       first one beyond them, and the next call must report that. */
    terralith_reader_read_long(reader, 3, 1);
    check_code(terralith_reader_last_value_result(reader), TERRALITH_OUT_OF_RANGE,
               "value beyond the records");
    /* Both outputs are NULL: the index alone decides the result here. */
    check_code(terralith_reader_read_point(reader, 3, NULL, NULL), TERRALITH_OUT_OF_RANGE, "point 3");
    terralith_geometry_destroy(g);
    terralith_reader_close(reader);
  }
}

static void read_lines(const char* folder) {
  char path[1024];
  terralith_reader* reader = NULL;
  terralith_geometry* g = terralith_geometry_create();
  terralith_line_info line;
  int count = 0;
  int32_t rc =
      terralith_reader_open(path_of(folder, "rivers.WL", path, sizeof path), TERRALITH_FAST_READER, &reader);
  check_code(rc, TERRALITH_SUCCESS, "open rivers.WL");
  if (rc != TERRALITH_SUCCESS) return;
  /* A line file has kind 0, the same number that terralith_writer_create takes for one below. */
  check(terralith_reader_get_shape_type(reader) == 0, "fast reader: a line file's kind",
        (long)terralith_reader_get_shape_type(reader));
  /* The buffered reader gives its count through this call, since terralith_reader_get_info refuses
     that reader, as the next check but one shows. */
  terralith_reader_get_arc_count(reader, &count);
  check(count == 3, "rivers", count);
  check_code(terralith_reader_get_info(reader, NULL, NULL, NULL), TERRALITH_OUT_OF_RANGE,
             "GetInfo is the plain reader's");
  check_code(terralith_reader_read_arc(reader, 0, &line, g), TERRALITH_SUCCESS, "read line 0");
  /* The count appears twice, in the geometry and in the line's own record, and both must say 5. */
  check(g->pointCount == 5 && g->partCount == 1 && g->partType[0] == 5 && line.pointCount == 5,
        "line 0 points", g->pointCount);
  /* The length is a sum of square roots and the expected number is rounded to eight decimals, so
     it is compared within 1e-6 rather than exactly. */
  check(fabs(terralith_geometry_length(g) - 31.54825891) < 1e-6, "line 0 length",
        (long)terralith_geometry_length(g));
  /* Values use the table that a count or the check loaded. */
  check_code(terralith_reader_check_attribute_table(reader), TERRALITH_SUCCESS, "rivers table");
  check(name_is(reader, 0, kChangjiang), "river 0 name", 0);
  /* The attribute table stores the length as well; it must agree with the length computed from the
     points above. */
  check(fabs(terralith_reader_read_double(reader, 0, 1) - 31.54825891) < 1e-6, "river 0 length value", 0);
  terralith_geometry_destroy(g);
  terralith_reader_close(reader);
}

static void read_polygons(const char* folder) {
  char path[1024];
  int kinds[3] = {TERRALITH_PLAIN_READER, TERRALITH_FAST_READER, TERRALITH_MEM_READER};
  int k;
  for (k = 0; k < 3; ++k) {
    terralith_reader* reader = NULL;
    terralith_geometry* g = terralith_geometry_create();
    terralith_reg_info polygon;
    terralith_map_para projection;
    double cx = 0, cy = 0;
    int32_t rc = terralith_reader_open(path_of(folder, "landuse.WP", path, sizeof path), kinds[k], &reader);
    check_code(rc, TERRALITH_SUCCESS, "open landuse.WP");
    if (rc != TERRALITH_SUCCESS) continue;
    /* The call returns 5 and fills the structure. It stands left of && because C evaluates that
       side first, so scaleFactor is read only after it was filled. */
    check(terralith_reader_get_projection(reader, &projection) == 5 && projection.scaleFactor == 0.9996,
          "projection", terralith_reader_get_projection(reader, NULL));
    check_code(terralith_reader_read_polygon(reader, 0, &polygon, g), TERRALITH_SUCCESS, "read polygon 0");
    /* Ring 1 starts at point 5, so ring 0 owns points 0 to 4, its closing point included. */
    check(g->partCount == 2 && g->partStart[1] == 5 && g->partType[1] == 3, "polygon 0 rings", g->partCount);
    /* The readers differ in the first ring's part type. */
    check(g->partType[0] == (kinds[k] == TERRALITH_PLAIN_READER ? 2 : 5), "first ring's part type",
          g->partType[0]);
    /* The numbers fit a 40 by 30 outer ring with a 10 by 10 hole: 1200 - 100 = 1100 for the area
       and 140 + 40 = 180 for the perimeter. The sign belongs to the expected result. Both are
       measured on the rings as read, before terralith_geometry_fix_topology works on them below. */
    check(terralith_geometry_area(g) == -1100 && terralith_geometry_perimeter(g) == 180, "area and perimeter",
          (long)terralith_geometry_area(g));
    terralith_geometry_centroid(g, &cx, &cy);
    check(cx > 0 && cx < 40 && cy > 0 && cy < 30, "centroid inside the outer ring", (long)cx);
    terralith_geometry_fix_topology(g);
    check(!terralith_geometry_has_wrong_ring_order(g), "rings oriented", 0);
    check(terralith_geometry_unclosed_rings(g, 0) == 0, "rings closed",
          terralith_geometry_unclosed_rings(g, 0));
    check(terralith_reader_get_field_count(reader) == 3, "landuse fields",
          terralith_reader_get_field_count(reader));
    check(name_is(reader, 0, kForest), "polygon 0 name", 0);
    check(terralith_reader_read_short(reader, 0, 1) == 1, "polygon 0 number",
          terralith_reader_read_short(reader, 0, 1));
    terralith_geometry_empty(g);
    /* Emptying releases the points but not the geometry itself, which stays valid and still has to
       be destroyed. */
    check(g->pointCount == 0 && g->x == NULL, "emptied", g->pointCount);
    terralith_geometry_destroy(g);
    terralith_reader_close(reader);
  }
}

static void read_table(const char* folder) {
  char path[1024];
  terralith_reader* reader = NULL;
  int32_t rc =
      terralith_reader_open(path_of(folder, "stations.WB", path, sizeof path), TERRALITH_MEM_READER, &reader);
  check_code(rc, TERRALITH_SUCCESS, "open stations.WB");
  if (rc != TERRALITH_SUCCESS) return;
  /* A table file holds records without geometry; -1 says so, as 0 is already the answer for lines. */
  check(terralith_reader_get_shape_type(reader) == -1, "a table has no shape",
        (long)terralith_reader_get_shape_type(reader));
  check(terralith_reader_get_record_count(reader) == 2, "stations",
        (long)terralith_reader_get_record_count(reader));
  /* 12.5 is exact in binary, so comparing floats with == is sound here. The same holds for the 1.5
     and 2.5 used with the project. */
  check(terralith_reader_read_float(reader, 0, 1) == 12.5f, "station 0 level", 0);
  check(terralith_reader_read_bool(reader, 0, 2) == 1, "station 0 active",
        terralith_reader_read_bool(reader, 0, 2));
  check(name_is(reader, 1, "\xE9\xBB\x84\xE6\xB2\xB3"), "station 1 name", 0);
  terralith_reader_close(reader);
}

/* Writes one line with two attributes, closes the file and reads it back with the plain reader, so
   the values compared come from the file and not from the writer's memory. The one geometry serves
   both halves: first with arrays of this function, then with arrays the reader gives it. */
static void write_and_read_back(const char* output) {
  terralith_writer* writer = NULL;
  terralith_reader* reader = NULL;
  terralith_geometry* g = terralith_geometry_create();
  terralith_line_info line;
  terralith_pnt_info point;
  double xs[3] = {0, 3, 3}, ys[3] = {0, 0, 4};
  int32_t starts[1] = {0};
  char stored[16];
  int count = 0;
  /* The writer takes a file kind: 0 for lines, and further down 1 for points and 2 for polygons.
     These are not the shapeType numbers of a geometry, where this host sets 3 for a line and 5 for
     a polygon. */
  int32_t rc = terralith_writer_create(output, 0, &writer);
  check_code(rc, TERRALITH_SUCCESS, "create the output");
  if (rc != TERRALITH_SUCCESS) return;
  /* The return value is the number of fields so far, hence 1 here and 2 for the next call. Fields
     are addressed by their position from 0 afterwards. */
  check(terralith_writer_add_field(writer, kNameField, 0, 10, 0, 0) == 1, "one field", 0);
  check(terralith_writer_add_field(writer, "LANES", 3, 4, 0, 0) == 2, "two fields", 0);
  memset(&line, 0, sizeof line);
  line.status = 1;
  /* A geometry the host owns: its arrays are given back before destroying it. */
  g->shapeType = 3;
  g->pointCount = 3;
  g->partCount = 1;
  g->partStart = starts;
  g->x = xs;
  g->y = ys;
  check_code(terralith_writer_add_arc(writer, &line, g, 0), TERRALITH_SUCCESS, "add a line");
  memset(&point, 0, sizeof point);
  point.status = 1;
  /* The writer was created for lines, so it must refuse a point. The counts of 1 read back below
     show that the refused point left no record behind. */
  check_code(terralith_writer_add_point(writer, &point, ""), TERRALITH_OUT_OF_RANGE,
             "a point in a line file");
  /* The writer stores text as given, so the UTF-8 name is turned into code page 936 first; name_is
     makes the opposite conversion when it reads the value. */
  terralith_utf8_to_stored_text(kBeijing, -1, 936, stored, sizeof stored);
  check(terralith_writer_write_string(writer, 0, 0, stored) == 1, "write a name", 0);
  check(terralith_writer_write_long(writer, 0, 1, 4) == 1, "write a number", 0);
  check_code(terralith_writer_flush(writer), TERRALITH_SUCCESS, "flush");
  terralith_writer_close(writer);
  /* The three pointers refer to arrays on this function's stack, which the library must not
     release. They are cleared before terralith_reader_read_arc fills the same geometry and before
     it is destroyed, and the counts go to 0 with them so that they match the null arrays. */
  g->partStart = NULL;
  g->x = g->y = NULL;
  g->partCount = g->pointCount = 0;

  rc = terralith_reader_open(output, TERRALITH_PLAIN_READER, &reader);
  check_code(rc, TERRALITH_SUCCESS, "open the output");
  if (rc == TERRALITH_SUCCESS) {
    terralith_reader_get_info(reader, &count, NULL, NULL);
    check(count == 1, "lines written", count);
    check_code(terralith_reader_read_arc(reader, 0, &line, g), TERRALITH_SUCCESS, "read the line back");
    /* The line runs from (0,0) to (3,0) to (3,4), so its length is 3 + 4 = 7, exact in floating
       point. */
    check(g->pointCount == 3 && terralith_geometry_length(g) == 7, "its points", g->pointCount);
    check(terralith_reader_get_record_count(reader) == 1, "records written",
          (long)terralith_reader_get_record_count(reader));
    check(name_is(reader, 0, kBeijing), "its name", 0);
    check(terralith_reader_read_long(reader, 0, 1) == 4, "its number", 0);
    terralith_reader_close(reader);
  }
  terralith_geometry_destroy(g);
}

/* ---- Colour library, legend and project, in files written here ---- */

static void put32(unsigned char* at, long value) {
  at[0] = (unsigned char)(value & 0xFF);
  at[1] = (unsigned char)((value >> 8) & 0xFF);
  at[2] = (unsigned char)((value >> 16) & 0xFF);
  at[3] = (unsigned char)((value >> 24) & 0xFF);
}

static int write_file(const char* path, const unsigned char* bytes, size_t size) {
  FILE* f = fopen(path, "wb");
  int written = f != NULL && fwrite(bytes, 1, size, f) == size;
  /* The file is closed after a short write too, but fclose must not be called with NULL. */
  if (f != NULL) fclose(f);
  return written;
}

/* Scratch files beside the output: the output's path with a suffix. */
static const char* beside(const char* output, const char* suffix, char* path, size_t size) {
  if (strlen(output) + strlen(suffix) + 1 > size) return "";
  sprintf(path, "%s%s", output, suffix);
  return path;
}

/* A polygon file written with its arc topology: the one ring, clockwise,
 * names its polygon on its right, and the buffered reader hands it out. */
static void write_arc_topology(const char* output) {
  char path[1024];
  terralith_writer* writer = NULL;
  terralith_reader* reader = NULL;
  terralith_geometry* g = terralith_geometry_create();
  terralith_reg_info polygon;
  terralith_topology topology;
  /* The ring goes up, right, down and back, which is clockwise with y pointing up and keeps the
     inside on the right of the arc. It ends on its first point, so a square takes 5 points. */
  double xs[5] = {0, 0, 10, 10, 0}, ys[5] = {0, 10, 10, 0, 0};
  int32_t starts[1] = {0};
  int32_t rc = terralith_writer_create(beside(output, ".wp", path, sizeof path), 2, &writer);
  check_code(rc, TERRALITH_SUCCESS, "create a polygon file");
  if (rc != TERRALITH_SUCCESS) return;
  /* Asked for before the polygon is added, so that the setting is in force when its ring is
     written. */
  check_code(terralith_writer_set_arc_topology(writer, 1), TERRALITH_SUCCESS, "ask for arc topology");
  memset(&polygon, 0, sizeof polygon);
  polygon.status = 1;
  g->shapeType = 5;
  g->pointCount = 5;
  g->partCount = 1;
  g->partStart = starts;
  g->x = xs;
  g->y = ys;
  check_code(terralith_writer_add_polygon(writer, &polygon, g), TERRALITH_SUCCESS, "add a polygon");
  check_code(terralith_writer_flush(writer), TERRALITH_SUCCESS, "flush the polygon file");
  terralith_writer_close(writer);
  g->partStart = NULL;
  g->x = g->y = NULL;
  g->partCount = g->pointCount = 0;
  terralith_geometry_destroy(g);

  rc = terralith_reader_open(path, TERRALITH_FAST_READER, &reader);
  check_code(rc, TERRALITH_SUCCESS, "open the polygon file");
  if (rc == TERRALITH_SUCCESS) {
    /* The arc is asked for by number 1, while records elsewhere in this host count from 0. */
    check_code(terralith_reader_get_topology(reader, 1, &topology), TERRALITH_SUCCESS, "the arc's topology");
    /* Byte 8 belongs to the polygon on the left and byte 12 to the one on the right; 0 means there
       is none and 1 is the polygon just written. Points given in the opposite direction would have
       the inside on the left. */
    check(topology.bytes[8] == 0 && topology.bytes[12] == 1, "its polygon on the right", topology.bytes[12]);
    terralith_reader_close(reader);
  }
  remove(path);
}

static void auxiliary_files(const char* output) {
  /* One buffer serves the three files in turn and is cleared before each, so no byte of one file
     leaks into the next. Its size is that of the largest, the project: 1113 bytes up to the item
     and 400 for the item. */
  static unsigned char bytes[1113 + 400];
  char path[1024];
  char name[512];
  terralith_colorlib* library = NULL;
  terralith_legend* legend = NULL;
  terralith_project* project = NULL;
  terralith_rgb rgb;
  terralith_legend_item item;
  terralith_pnt_style style;
  double value1 = 0, value2 = 0;

  /* One colour, its own amounts black 50 and cyan 100, no base inks. */
  memset(bytes, 0, sizeof bytes);
  memcpy(bytes, "PCOLOR 3", 8);
  bytes[8] = 1;
  bytes[156] = 50;
  bytes[157] = 100;
  /* The colour's entry starts at 156 and takes 32 bytes, so the file has 188. */
  check(write_file(beside(output, ".lib", path, sizeof path), bytes, 156 + 32), "write a colour library", 0);
  check(terralith_colorlib_load(path, &library) == 1 && library != NULL, "load the colour library", 0);
  if (library != NULL) {
    check(terralith_colorlib_get_color_count(library) == 1, "colours", 0);
    /* Colours are numbered from 1, unlike legend entries and project items, which start at 0. */
    terralith_colorlib_get_rgb(library, 1, &rgb);
    check(rgb.red == 124 && rgb.green == 205 && rgb.blue == 205, "colour 1", rgb.red);
    terralith_colorlib_free(library);
  }
  remove(path);

  /* One point entry whose style block starts with 7. */
  memset(bytes, 0, sizeof bytes);
  memcpy(bytes, "WMAP`D2>", 8);
  put32(bytes + 12, 1);
  bytes[16 + 256] = 1;
  /* The entry starts at 16 and its style block 333 bytes into it, at 349. With the 94 bytes
     written from there the file ends at 443. The check below finds this 7 as the style's first
     byte. */
  bytes[16 + 333] = 7;
  check(write_file(beside(output, ".leg", path, sizeof path), bytes, 16 + 333 + 94), "write a legend", 0);
  check(terralith_legend_open(path, &legend) == 1 && legend != NULL, "open the legend", 0);
  if (legend != NULL) {
    check(terralith_legend_get_count(legend) == 1, "entries", 0);
    check(terralith_legend_get_info(legend, 0, &item, &style, NULL, NULL) == 1 && style.bytes[0] == 7,
          "entry 0 and its style", style.bytes[0]);
    /* With one entry, index 1 is the first that does not exist; it must give a code even though no
       output is wanted. */
    check_code(terralith_legend_get_info(legend, 1, NULL, NULL, NULL, NULL), TERRALITH_OUT_OF_RANGE,
               "entry 1");
    terralith_legend_close(legend);
  }
  remove(path);

  /* One line layer named "roads"; renamed and saved, it reads back changed. */
  memset(bytes, 0, sizeof bytes);
  memcpy(bytes, "WMAP`D2:", 8);
  put32(bytes + 8, 9);
  bytes[12] = 1;
  /* This number tells where the items begin. It stands at offset 12 + 738 = 750 and points to
     1113, where the name follows two bytes into the item. The item's other bytes stay 0, which
     makes it a line layer with both values 0. */
  put32(bytes + 12 + 738, 1113);
  memcpy(bytes + 1113 + 2, "roads", 5);
  check(write_file(beside(output, ".mpj", path, sizeof path), bytes, sizeof bytes), "write a project", 0);
  check(terralith_project_load(path, &project) == 1 && project != NULL, "load the project", 0);
  if (project != NULL) {
    check(terralith_project_get_item(project, 0, name, sizeof name, &value1, &value2) == 3, "a line layer",
          0);
    check(strcmp(name, "roads") == 0, "its name", 0);
    /* The kind goes in as 5 and the call answers 2, the number for a polygon layer within the
       file; reading the item gives 5 again. */
    check(terralith_project_set_item(project, 0, "streets", 1.5, 2.5, 5) == 2, "now a polygon layer", 0);
    /* The save writes the items into the file that is there, at the offset in that file's head, so
       the path must still hold the project written above. It is removed only after the second
       load. */
    check(terralith_project_save(project, path) == 1, "saved", 0);
    terralith_project_free(project);
    /* Cleared so that the test after the next load tells about that load and not about the pointer
       just released. */
    project = NULL;
  }
  check(terralith_project_load(path, &project) == 1 && project != NULL, "load it again", 0);
  if (project != NULL) {
    check(terralith_project_get_item(project, 0, name, sizeof name, &value1, &value2) == 5, "polygon layer",
          0);
    check(strcmp(name, "streets") == 0 && value1 == 1.5 && value2 == 2.5, "its name and values", 0);
    terralith_project_free(project);
  }
  remove(path);
  check_code(terralith_project_load(path, &project), TERRALITH_CANNOT_OPEN, "a removed project");
  /* The variable still held the project released above, so null here proves that a failed load
     clears the caller's pointer. */
  check(project == NULL, "no project for a missing file", 0);
}

/* Every sample is told by its first bytes; a text file is no MapGIS file. */
static void identify_samples(const char* folder) {
  static const char* names[4] = {"rivers.WL", "cities.WT", "landuse.WP", "stations.WB"};
  static const int kinds[4] = {0, 1, 2, 7};
  char path[1024];
  unsigned char head[TERRALITH_IDENTIFY_BYTES];
  int i, kind;
  for (i = 0; i < 4; ++i) {
    FILE* f = fopen(path_of(folder, names[i], path, sizeof path), "rb");
    /* A file that cannot be opened counts as 0 bytes, and a file shorter than the buffer gives
       what it has; the count goes on to terralith_identify, which must not look beyond it. */
    size_t got = f != NULL ? fread(head, 1, sizeof head, f) : 0;
    if (f != NULL) fclose(f);
    /* A value that no sample expects, so a kind the library did not set cannot pass for a right
       answer, nor can the one left from the previous round. */
    kind = -5;
    check(terralith_identify(head, got, &kind) == TERRALITH_FILE_VECTOR, names[i], (long)got);
    check(kind == kinds[i], "the kind Identify names", kind);
  }
  /* The signature alone is enough to tell a project, and the kind is -1 because it applies to
     vector files. */
  check(terralith_identify("WMAP`D2:", 8, &kind) == TERRALITH_FILE_PROJECT && kind == -1, "project signature",
        kind);
  check(terralith_identify("hello, world", 12, NULL) == TERRALITH_FILE_UNKNOWN, "plain text", 0);
}

/* A host's file table: the system's, counting what the library asks of it
 * and refusing the name "refused". */
static const terralith_file_access* os_access;
static long table_opens, table_reads;

/* A refused name is turned away before the count, so table_opens counts the opens passed on to the
   system. The reason is recorded first, then NULL reports the failure; that text is what the host
   later finds as the last error message. Otherwise the system's own file handle is returned
   unwrapped, which is why the functions below can hand it straight back to os_access. */
static void* TERRALITH_FILE_CALL counting_open(void* context, const char* path, int mode) {
  (void)context;
  if (strstr(path, "refused") != NULL) {
    terralith_record_file_error("the host refuses it", 0);
    return NULL;
  }
  ++table_opens;
  return os_access->open(os_access->context, path, mode);
}
static int TERRALITH_FILE_CALL counting_read(void* file, int64_t offset, void* buffer, size_t length) {
  ++table_reads;
  return os_access->read(file, offset, buffer, length);
}
static int TERRALITH_FILE_CALL counting_write(void* file, int64_t offset, const void* buffer, size_t length) {
  return os_access->write(file, offset, buffer, length);
}
static int TERRALITH_FILE_CALL counting_size(void* file, uint64_t* size) { return os_access->size(file, size); }
static void TERRALITH_FILE_CALL counting_close(void* file) { os_access->close(file); }

static void host_file_access(const char* folder) {
  terralith_file_access table;
  terralith_reader* reader = NULL;
  terralith_geometry* g = terralith_geometry_create();
  terralith_pnt_info point;
  char path[1024];
  int count = 0, shape = 0, tics = 0, i;
  os_access = terralith_os_file_access();
  /* Zeroes the members not set below, among them the context, which counting_open ignores. */
  memset(&table, 0, sizeof table);
  table.version = TERRALITH_FILE_ACCESS_VERSION;
  table.flags = TERRALITH_FILE_ACCESS_UNBUFFERED; /* every read shows in the count */
  table.open = counting_open;
  table.read = counting_read;
  table.write = counting_write;
  table.size = counting_size;
  table.close = counting_close;
  /* Installing a table returns the one it replaces, so NULL means that none was set for this
     thread. The same call with NULL withdraws it below and must return this table. */
  check(terralith_set_thread_file_access(&table) == NULL, "no thread table before", 0);
  check_code(terralith_reader_open(path_of(folder, "cities.WT", path, sizeof path), TERRALITH_PLAIN_READER,
                                   &reader),
             TERRALITH_SUCCESS, "open through the host's table");
  /* The table is withdrawn while the reader is still open. The reads counted below show that a
     reader keeps the table it was opened with. */
  check(terralith_set_thread_file_access(NULL) == &table, "the thread table handed back", 0);
  check(table_opens == 1, "one open through the table", table_opens);
  terralith_reader_get_info(reader, &count, &shape, &tics);
  check(count > 0, "points through the table", count);
  /* Starts the count afresh, so the reads of opening and of the head do not count as reads of
     points. */
  table_reads = 0;
  for (i = 0; i < count; ++i) {
    check_code(terralith_reader_read_point(reader, i, &point, g), TERRALITH_SUCCESS, "point through the table");
    /* Drops the points just read, so the one geometry can take the next record. */
    terralith_geometry_empty(g);
  }
  check(table_reads > 0, "the points read through the table", table_reads);
  terralith_reader_close(reader);

  /* The table's reason reaches the host. */
  terralith_set_default_file_access(&table);
  check_code(terralith_reader_open("refused.WT", TERRALITH_PLAIN_READER, &reader), TERRALITH_CANNOT_OPEN,
             "a name the table refuses");
  check(terralith_last_error_category() == TERRALITH_ERROR_FILE_SYSTEM, "the table's failure category",
        terralith_last_error_category());
  check(strcmp(terralith_last_error_message(), "the host refuses it") == 0, terralith_last_error_message(), 0);
  /* The table lives on this function's stack, so it must be withdrawn before the function returns. */
  check(terralith_set_default_file_access(NULL) == &table, "the default handed back", 0);
  terralith_geometry_destroy(g);
}

static void conversions(void) {
  terralith_cmyk ink;
  terralith_rgb rgb;
  char font[16];
  uint16_t utf16[8];
  terralith_reader* reader = (terralith_reader*)&ink; /* must be set to null on failure */
  ink.black = 50;
  ink.cyan = 100;
  ink.magenta = 0;
  ink.yellow = 0;
  terralith_cmyk_to_rgb(&ink, &rgb);
  /* The same amounts as colour 1 of the library in auxiliary_files, so both ways to RGB must agree
     on 124, 205, 205. */
  check(rgb.red == 124 && rgb.green == 205 && rgb.blue == 205, "CMYK to RGB", rgb.red);
  /* The number packs degrees, minutes and seconds as digits: 3000 is 0 degrees, 30 minutes and 00
     seconds, and 30 / 60 = 0.5. */
  check(terralith_dms_to_degree(3000) == 0.5, "DMS", 0);
  /* Unit 6 is the foot, 0.3048 metres. */
  check(terralith_unit_scale(6) == 0.3048, "unit scale", 0);
  check(terralith_arithmetic_to_graphic(45) == 315, "graphic angle", 0);
  check(terralith_font_name(15, font, sizeof font) == 15 && strcmp(font, "\xB7\xC2\xCB\xCE") == 0,
        "font name", 0);
  /* Four stored bytes are two characters, and the result counts UTF-16 units rather than bytes. */
  check(terralith_stored_text_to_utf16("\xB1\xB1\xBE\xA9", -1, 936, utf16, 8) == 2 && utf16[0] == 0x5317,
        "stored text to UTF-16", utf16[0]);
  check(!terralith_code_page_supported(12345), "unknown code page", 0);
  check(strcmp(terralith_result_text(TERRALITH_DELETED), "the record is deleted") == 0, "result text", 0);
  check_code(terralith_reader_open("no such file.WL", TERRALITH_FAST_READER, &reader), TERRALITH_CANNOT_OPEN,
             "a missing file");
  check(reader == NULL, "no reader for a missing file", 0);
  /* The file is missing here as well, yet the code is not TERRALITH_CANNOT_OPEN: an unknown reader
     kind is what gets reported. */
  check_code(terralith_reader_open("no such file.WL", 7, &reader), TERRALITH_BAD_SIGNATURE,
             "an unknown reader");
}

/* ---- Atomic replace: a write that is not finished keeps the file there ---- */

static long file_size(const char* path) {
  long size = -1;
  FILE* f = fopen(path, "rb");
  if (f != NULL) {
    fseek(f, 0, SEEK_END);
    size = ftell(f);
    fclose(f);
  }
  return size;
}

static void atomic_replace(const char* output) {
  terralith_writer* writer = NULL;
  terralith_pnt_info point;
  long before;
  memset(&point, 0, sizeof point);
  point.status = 1;
  check_code(terralith_writer_create(output, 1, &writer), TERRALITH_SUCCESS, "create a point file");
  check_code(terralith_writer_flush(writer), TERRALITH_SUCCESS, "flush it empty");
  check_code(terralith_writer_close(writer), TERRALITH_SUCCESS, "close it");
  /* An empty point file still has its head, so its size is above 0. It is the measure for the
     steps below: an unchanged size means the old file is in place, and a larger one that the new
     file with its point and note has replaced it. */
  before = file_size(output);
  check(before > 0, "an empty point file", before);

  check_code(terralith_writer_create_atomic(output, 1, &writer), TERRALITH_SUCCESS,
             "create with atomic replace");
  check_code(terralith_writer_add_point(writer, &point, "note"), TERRALITH_SUCCESS, "add a point");
  check(file_size(output) == before, "the old file until flush", file_size(output));
  /* Closing without a flush drops the point that was added, and this counts as success, not as an
     error. */
  check_code(terralith_writer_close(writer), TERRALITH_SUCCESS, "close without flush");
  check(file_size(output) == before, "the old file after close without flush", file_size(output));

  check_code(terralith_writer_create_atomic(output, 1, &writer), TERRALITH_SUCCESS, "create again");
  check_code(terralith_writer_add_point(writer, &point, "note"), TERRALITH_SUCCESS, "add a point again");
  check_code(terralith_writer_flush(writer), TERRALITH_SUCCESS, "flush over the old file");
  check(file_size(output) > before, "the new file after flush", file_size(output));
  check_code(terralith_writer_close(writer), TERRALITH_SUCCESS, "close");
  remove(output);
}

/* ---- Misuse: every one gives TERRALITH_BAD_HANDLE (or the code noted) and a
 * message of the caller category, and the process goes on ---- */

static void check_refused(int32_t code, int32_t expected, const char* what, const char* words) {
  check_code(code, expected, what);
  check(terralith_last_error_category() == TERRALITH_ERROR_CALLER, what, terralith_last_error_category());
  if (strstr(terralith_last_error_message(), words) == NULL) {
    printf("FAIL: %s: message \"%s\" lacks \"%s\"\n", what, terralith_last_error_message(), words);
    ++failures;
  }
  terralith_clear_last_error();
}

static void misuse(const char* folder, const char* output) {
  char path[1024];
  char small[8];
  terralith_reader* reader = NULL;
  terralith_reader* closed = NULL;
  terralith_writer* writer = NULL;
  terralith_geometry* g = terralith_geometry_create();
  terralith_geometry* destroyed = terralith_geometry_create();
  int count = 0;
  /* This points into path, so the buffer must not be used for another name while cities is needed. */
  const char* cities = path_of(folder, "cities.WT", path, sizeof path);

  check_refused(terralith_reader_get_info(NULL, &count, NULL, NULL), TERRALITH_BAD_HANDLE, "a null reader",
                "null");
  check_code(terralith_reader_open("no such file.WT", TERRALITH_PLAIN_READER, &reader), TERRALITH_CANNOT_OPEN,
             "open a missing file");
  check_refused(terralith_reader_read_point(reader, 0, NULL, g), TERRALITH_BAD_HANDLE,
                "a read after a failed open", "null");
  /* A text getter has no code to return; it gives an empty string and not NULL, so a host can pass
     the result on to strcmp. */
  check(strcmp(terralith_reader_read_string(reader, 0, 0), "") == 0, "a text from a null reader", 0);
  terralith_clear_last_error();

  check_code(terralith_reader_open(cities, TERRALITH_FAST_READER, &closed), TERRALITH_SUCCESS, "open cities");
  check_code(terralith_reader_close(closed), TERRALITH_SUCCESS, "close");
  /* The variable closed keeps its old value on purpose: the library has to recognise a handle that
     was released. */
  check_refused(terralith_reader_close(closed), TERRALITH_BAD_HANDLE, "a double close", "released");
  check_refused(terralith_reader_get_field_count(closed), TERRALITH_BAD_HANDLE, "a use after close",
                "released");
  /* A slot used again does not revive the old handle. */
  check_code(terralith_reader_open(cities, TERRALITH_PLAIN_READER, &reader), TERRALITH_SUCCESS, "open again");
  check_refused(terralith_reader_get_tic_count(closed), TERRALITH_BAD_HANDLE,
                "the old handle after a new open", "released");

  check_code(terralith_writer_create(output, 0, &writer), TERRALITH_SUCCESS, "create a writer");
  /* The casts hide the mistake from the compiler, so the library has to tell the kinds of handle
     apart at run time and name both in its message. */
  check_refused(terralith_reader_get_field_count((terralith_reader*)writer), TERRALITH_BAD_HANDLE,
                "a writer as a reader", "writer handle where a reader");
  check_refused(terralith_writer_flush((terralith_writer*)reader), TERRALITH_BAD_HANDLE,
                "a reader as a writer", "reader handle where a writer");
  check_refused(terralith_reader_get_record_count((terralith_reader*)g), TERRALITH_BAD_HANDLE,
                "a geometry as a reader", "not a handle");
  /* The area is a double and cannot carry a code, so the expected answer 0 is turned into
     TERRALITH_BAD_HANDLE for check_refused; any other area becomes 0 and fails there. */
  check_refused(terralith_geometry_area((const terralith_geometry*)reader) == 0 ? TERRALITH_BAD_HANDLE : 0,
                TERRALITH_BAD_HANDLE, "a reader as a geometry", "not a geometry");
  check_code(terralith_writer_close(writer), TERRALITH_SUCCESS, "close the writer");

  check_code(terralith_geometry_destroy(destroyed), TERRALITH_SUCCESS, "destroy a geometry");
  check_refused(terralith_geometry_destroy(destroyed), TERRALITH_BAD_HANDLE, "a double destroy",
                "destroyed already");
  check_refused(terralith_reader_read_point(reader, 0, NULL, destroyed), TERRALITH_BAD_HANDLE,
                "a read into a destroyed geometry", "already destroyed");

  /* "北京" (4 bytes) into 8, 4 and 3 bytes: whole; cut after its first character. */
  memset(small, 'x', sizeof small);
  check_code(terralith_reader_get_note(reader, 0, small, 8), TERRALITH_SUCCESS, "a note that fits");
  check(strcmp(small, "\xB1\xB1\xBE\xA9") == 0, "the whole note", (long)strlen(small));
  memset(small, 'x', sizeof small);
  /* Four bytes hold three of text and the zero, which would split the second character. The cut
     falls back to 2 + 1 bytes, the same text that a capacity of 3 gives. */
  check_code(terralith_reader_get_note(reader, 0, small, 4), TERRALITH_TRUNCATED, "a note cut to 4 bytes");
  check(strcmp(small, "\xB1\xB1") == 0 && small[4] == 'x', "cut at a character", (long)strlen(small));
  memset(small, 'x', sizeof small);
  check_code(terralith_reader_get_note(reader, 0, small, 3), TERRALITH_TRUNCATED, "a note cut to 3 bytes");
  check(strcmp(small, "\xB1\xB1") == 0 && small[3] == 'x', "nothing beyond 3 bytes", (long)strlen(small));
  /* With no bytes there is no room even for the terminating zero, so this is refused as a caller's
     mistake and not reported as a cut text. */
  check_refused(terralith_reader_get_note(reader, 0, small, 0), TERRALITH_OUT_OF_RANGE,
                "a note into no bytes", "capacity");
  memset(small, 'x', sizeof small);
  /* A name that fits returns its number, 15, as in conversions; a cut one returns
     TERRALITH_TRUNCATED in its place. */
  check_code(terralith_font_name(15, small, 3), TERRALITH_TRUNCATED, "a font name cut to fit");
  check(strcmp(small, "\xB7\xC2") == 0 && small[3] == 'x', "font name cut at a character", 0);

  check_code(terralith_reader_close(reader), TERRALITH_SUCCESS, "close");
  /* Closing null is allowed, as with free, whereas the reading calls above treat a null reader as
     a mistake. */
  check_code(terralith_reader_close(NULL), TERRALITH_SUCCESS, "closing null does nothing");
  check_code(terralith_geometry_destroy(g), TERRALITH_SUCCESS, "destroy");
  remove(output);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    printf("usage: c_host SAMPLES_FOLDER OUTPUT_FILE\n");
    /* Status 2 marks a wrong call, apart from 1 for failed checks. */
    return 2;
  }
  /* The samples' names and texts are GBK, whatever the system's code page. */
  terralith_set_thread_code_page(936);
  read_points(argv[1]);
  read_lines(argv[1]);
  read_polygons(argv[1]);
  read_table(argv[1]);
  write_and_read_back(argv[2]);
  write_arc_topology(argv[2]);
  auxiliary_files(argv[2]);
  conversions();
  atomic_replace(argv[2]);
  misuse(argv[1], argv[2]);
  identify_samples(argv[1]);
  host_file_access(argv[1]);
  /* Some groups leave the output in place for the next one or return early, so it is removed once
     more here; if it is gone already, the failed remove does not matter. */
  remove(argv[2]);
  if (failures != 0) return 1;
  printf("c_host: all checks passed\n");
  return 0;
}
