#!/bin/bash
# Lists every English text the shipped localisation file gets from resources/texts/*.tsv, one a
# line: the id, the file, the part (caption, or a ribbon command's description, extra description
# or tooltip) and the text, with line breaks shown as "\n". The English caption is the built-in
# text where a line leaves it empty. For reading them all once, or with grep for one word:
#     bash scripts/list-english-texts.sh | less
set -e
here="$(cd "$(dirname "$0")/.." && pwd)"
for file in "$here"/resources/texts/*.tsv; do
    awk -F'\t' -v file="$(basename "$file")" '
        /^#/ || NF < 2 { next }
        {
            id = $1; sub(/:.*/, "", id)
            caption = (NF >= 3 && $3 != "") ? $3 : $2
            print id "\t" file "\tcaption\t" caption
            if (NF >= 4 && $4 != "") print id "\t" file "\tdescription\t" $4
            if (NF >= 5 && $5 != "") print id "\t" file "\textra\t" $5
            if (NF >= 6 && $6 != "") print id "\t" file "\ttooltip\t" $6
        }' "$file"
done | sort -t$'\t' -k1,1n -s
