// ResumoPDV.h - the point-of-sale summary of the monthly summary screen: customers attended (CLIE01_CIRCULA)
// against customers converted into sales, per store and day and per store, seller and day, with the conversion
// rate, pieces and value per converted customer and the average price; shoe and accessory pieces for one
// customer profile. Plain class: the screen shows its two tables in grids and asks it for the workbook.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Classes.h"
#include "relatorios/ResumoMensalSql.h"
#include <functional>
#include <string>
#include <vector>

namespace relatorios {

// The legend the grid page shows beside the tables.
extern const std::vector<std::string> kResumoPDVLegenda;

// The sums a table row holds (one result row's, or a store's over its sellers).
struct TResumoPDVSomas {
    int CA = 0;        // customers attended
    int CC = 0;        // sales less returns
    double VP = 0;     // pieces sold less pieces returned
    Currency VF;       // value sold less value returned
    int QtCalcados = 0, QtAcessorios = 0;
};
TResumoPDVSomas& operator+=(TResumoPDVSomas& a, const TResumoPDVSomas& b);

// The row's ratios, each to 2 decimals (a half to even) and 0 when its divisor is 0.
struct TResumoPDVIndices {
    double TC = 0;  // CC / CA x 100
    double CV = 0;  // 100 / TC x 100
    double PA = 0;  // VP / CC
    Currency VA;    // VF / CC
    Currency PM;    // VF / VP
    double MediaCalcadosClientes = 0;   // shoe pieces / CC
    double MediaAcessorioCalcados = 0;  // other pieces / shoe pieces
};
TResumoPDVIndices ResumoPDV_Calcular(const TResumoPDVSomas& pSomas);

// The profile that sees the shoe and accessory figures: company code ZUV or QUV, or "YUXE" in the company name.
bool ResumoPDV_Bolinto();

// The summary's statement: attendances and orders of the period per store, day and seller, joined to the
// sellers and stores that exist, ordered by store, seller and day. The stores ticked are bound on each part.
std::string ResumoPDV_Sql(const TResumoMensalFiltro& pFiltro, core::TSqlParametros& pParametros);

// The shoe and accessory fields, hidden without the profile.
extern const std::vector<std::string> kResumoPDVCamposBolinto;

class TResumoPDV : public TComponent {
public:
    explicit TResumoPDV(TComponent* AOwner);
    ~TResumoPDV() override;

    TClientDataSet cdsPdvLoja01;  // per store and day ("Sintético")
    TClientDataSet cdsPdvVend01;  // per store, seller and day ("Analítico")

    // Each step as it starts, for the wait window.
    std::function<void(const std::string&)> OnPasso;

    // Both tables from the database, indexed; false when the period has nothing (the tables are then empty).
    bool ResumoPDV_Emitir(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro);
    // Both tables emptied.
    void Limpar();

    // The workbook of one table (pAnalitico: the seller table): the heading, one block per store (or store and
    // seller) with its "Sub Total:" line, the "Total loja" lines of the seller table and the final "Total:";
    // the shoe and accessory columns only with pBolinto. The fields hidden, the filter and the position are put
    // back however it ends. pLojas: the store display, empty when no store is chosen.
    bool PDV_ExportarExcel(bool pAnalitico, const std::string& pTitulo, const TResumoMensalFiltro& pFiltro,
                           const std::string& pLojas, bool pBolinto);
    // The rows of the "Sub Total:", "Total loja" and "Total:" lines of the last export.
    const std::vector<int>& LinhasSubTotais() const { return vLinhasSubTotais; }
    const std::vector<int>& LinhasTotaisLoja() const { return vLinhasTotaisLoja; }
    int LinhaTotal() const { return vLinhaTotal; }

private:
    void Passo(const std::string& pTexto);
    std::vector<int> vLinhasSubTotais, vLinhasTotaisLoja;
    int vLinhaTotal = 0;
};

} // namespace relatorios
