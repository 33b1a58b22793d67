// bibliotecaDbUpdateClasses.h - columns a program version needs and older databases lack: their registration
// and their addition to the database.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Classes.h"
#include <memory>
#include <string>
#include <vector>

namespace shell {

// The tables a column may be added to (a fixed list: the name in the database comes from here only).
enum TDbGdbTable {
    TblForn01,
    TblPedi01,
    TblProd01,
    TblQtda01,
    TblProd01_Artigo,
    TblProd01_Marca,
    TblGrup01,
    TblProd01_Colecao,
    TblProd01_Cor,
    TblProd01_Genero,
};

// "Forn01", "Pedi01" ...; "" for a value outside the list.
std::string DbGdbTable_Nome(TDbGdbTable pTable);

// One column to add.
class TDbUpdField {
public:
    TDateTime fDataMaxParaUpdate = 0;  // last day it may still be added: registration date + 3 days
    TDbGdbTable fTable = TblForn01;
    std::string fFieldName;
    std::string fFieldType;            // Firebird type name: "VARCHAR", "NUMERIC", "INTEGER" ...
    int fSize = 0;                     // length or precision; 0 = none
    int fScale = 0;                    // scale; 0 = none
    bool fNotNull = false;
    std::string fDefaultSource;        // default value as SQL text; empty = none

    // "NOME VARCHAR(60)", "VALOR NUMERIC(15, 2) default 0 NOT NULL".
    std::string DefinicaoColuna() const;
    // "alter table Prod01\r\n    add " + the definition.
    std::string SqlAlterTable() const;
};

// The registered columns, in registration order.
class TListaDbUpdField : public TComponent {
public:
    explicit TListaDbUpdField(TComponent* AOwner);
    ~TListaDbUpdField() override;

    // False, nothing registered, when today is later than pDataCriacao + 3 days, or when the table is not in
    // the list or the column name or type is not a plain identifier or type name.
    bool ListaAdd(TDateTime pDataCriacao, TDbGdbTable pTable, const std::string& pFieldName,
                  const std::string& pFieldType, int pSize, int pScale, bool pNotNull,
                  const std::string& pDefaultSource);
    // Adds the columns the database lacks (each statement commits by itself) and empties the list. An empty
    // list reads nothing. False when a column could not be checked or added.
    bool Salvar(TIBCConnection& pConnection);

    int Count() const { return int(fListaFields.size()); }
    const TDbUpdField& Items(int i) const { return *fListaFields.at(size_t(i)); }

private:
    std::vector<std::unique_ptr<TDbUpdField>> fListaFields;
};

} // namespace shell
