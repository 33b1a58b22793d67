// Vend01LimiteSaldo.h - the salespeople's two personal limits and what is still free of them: the monthly cash
// advance (unpaid "VALE…" receivables of the customer row with the salesperson's CPF, due next month) and the goods
// taken on their own account (unpaid installments paid with an employee-withdrawal document, kind 5). Plain class:
// the limits screen shows its table in a grid and asks it for the workbook. It only reads.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Graphics.h"
#include <string>
#include <vector>

namespace relatorios {

// The grid's legend colours: the advance columns and the withdrawal columns.
constexpr TColor kVend01CorAdiantamento = TColor(0xFFFBF1);
constexpr TColor kVend01CorRetiradas = TColor(0xC0DCC0);

// The background of a field's cells: the advance colour for AdiantLimite, AdiantMes and AdiantMesDisponivel, the
// withdrawal colour for RetirMercLimite, RetirMerc and RetirMercDisponivel (any letter case); false for the others,
// which are painted normally.
bool Vend01LimiteSaldo_CorDaColuna(const std::string& pCampo, TColor& pCor);

// The statement: one row per active salesperson and active customer row of the same CPF, the advances due in the
// month after pDataHoje and the open withdrawals, ordered by the salesperson's store. pLojas (the stores chosen,
// none: every store) restricts VEND01.LOJAVEND; stores and dates are bound.
std::string Vend01LimiteSaldo_Sql(const std::vector<std::string>& pLojas, TDateTime pDataHoje,
                                  core::TSqlParametros& pParametros);

class TVend01LimiteSaldo : public TComponent {
public:
    explicit TVend01LimiteSaldo(TComponent* AOwner);
    ~TVend01LimiteSaldo() override;

    // LojaVend, Vendedor, NomeVend, CodClie, AdiantLimite, AdiantMes, AdiantMesDisponivel, RetirMercLimite,
    // RetirMerc, RetirMercDisponivel; the display labels are the workbook's column titles.
    TVirtualTable cdsVend01LimiteDisponivel;

    // Empties the table and fills it for the stores and the working date in one read-only transaction; false when
    // nothing came back (or the statement failed, reported by Sql_Abrir), the table then empty.
    bool Gerar(TIBCConnection& pConexao, const std::vector<std::string>& pLojas, TDateTime pDataHoje);

    // The workbook: pTitulo in A1; with a store chosen (pLojaTexto not empty) "Loja(s): " and pLojaTexto on row 2;
    // two rows further down the table without CodClie (shown again however it ends), without totals. The table is
    // back on its first row.
    bool ExportarExcel(const std::string& pTitulo, const std::string& pLojaTexto);
    // The row of the table's title line in the last workbook.
    int LinhaDaTabela() const { return vLinhaTabela; }

private:
    void Campos();
    void cdsVend01LimiteDisponivelBeforePost(TDataSet& d);

    int vLinhaTabela = 0;
};

} // namespace relatorios
