-- The EPL2 shelf-label model as the label screen writes its lines: the item command, then the printer's comma and
-- the data in double quotes are added when printing, so the stored command ends without the comma and the field
-- holds the bare tags (else each line would print ",," and doubled quotes).
update CAD_ETIQUETAITEM set TEXTO = substring(TEXTO from 1 for char_length(TEXTO) - 1)
where TEXTO like '%,' and IDETIQ = (select ID from CAD_ETIQUETA where DESCRICAO = 'GÔNDOLA 1 COLUNA');
update CAD_ETIQUETAITEM set NOMECAMPO = replace(NOMECAMPO, '"', '')
where IDETIQ = (select ID from CAD_ETIQUETA where DESCRICAO = 'GÔNDOLA 1 COLUNA');
