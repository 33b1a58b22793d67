// MenuNfeAdmLista.h - the document list of the fiscal-document administration screen: the search of a store's issued
// NF-e, NFC-e and CF-e of a period into three in-memory tables, each row's derived values, the selection counters
// and totals the actions rely on, and the in-memory filter by status, participant name and value. No widget: the
// screen reads its controls into the structures below, calls these and shows the answer. It never writes to the
// database.
#pragma once
#include "core/bibliotecaDB.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace shell {
class TDmPedido;
}

namespace nfeadm {

// The texts of the interval list.
inline constexpr const char* kIntervaloEntre = "entre";
inline constexpr const char* kIntervaloIgualA = "igual a ";
inline constexpr const char* kIntervaloApartirDe = "apartir de ";

// The search's filter, as the screen's controls hold it.
struct TMenuNfeAdmPesquisa {
    TFrmMenuNfeAdm_Tela Tela = docNFeNFCe;
    bool SelecioneLoja = false;      // "Selecione uma loja": only the store of ComboLOJA
    std::string Loja;                // ComboLOJA
    bool SF = false;                 // no date filter
    std::string DataIntervaloTipo = kIntervaloEntre;
    TDateTime Data1 = 0, Data2 = 0;
    std::string NotaIni, NotaFim;    // EdtNotaIni, EdtNotaFim
};

// The control a refusal sends the focus to.
enum class TMenuNfeAdmFoco { Nenhum, Data1, EdtNotaIni, EdtNotaFim, Intervalo, cbFiltroNFe_Ativa,
                             cbFiltroNFe_AtivaComCC, edtFiltroValorFim };

// A refusal of the search or of the filter: the system's text, the control that gets the focus, and whether it is
// told as an error (else as information).
struct TMenuNfeAdmRecusa {
    std::string Texto;
    TMenuNfeAdmFoco Foco = TMenuNfeAdmFoco::Nenhum;
    bool Erro = false;
};

inline constexpr const char* kNfeAdmDataInvertida = "Data inicial maior que data final.";
inline constexpr const char* kNfeAdmNotaIncompleta = "O filtro 'Nota Fiscal' não está preenchido corretamente!";
inline constexpr const char* kNfeAdmNotaInvertida = "O filtro 'Nota Fiscal' inicial não pode ser maior que a final!";
inline constexpr const char* kNfeAdmFuncaoNaoProgramada = "Função não programada!";
inline constexpr const char* kNfeAdmSemStatus = "Selecione um status\r\npara ser possível mostrar documentos!";
inline constexpr const char* kNfeAdmAtivaSemCC =
    "Selecione \"Com CC\" e/ou \"Sem CC\"\r\npara ser possível mostrar documentos Ativos!";
inline constexpr const char* kNfeAdmValorInvertido = "O valor final não pode ser inferior ao inicial!";

// The in-memory filter's controls.
struct TMenuNfeAdmFiltro {
    bool Contingencia = true, Cancelada = true, Ativa = true;  // the status boxes
    bool ComCC = true, SemCC = true;                           // cbFiltroNFe_AtivaComCC, cbFiltroNFe_AtivaSemCC
    std::string Nome;                                          // edtFiltroParticNome (upper case)
    Currency ValorIni, ValorFim;                               // edtFiltroValorIni, edtFiltroValorFim
};

// Which value edit a value check comes from.
enum class TMenuNfeAdmValorOrigem { Inicio, Fim };

// What a value check asks of the screen.
struct TMenuNfeAdmValorConferencia {
    bool Filtrar = false;          // apply the in-memory filter
    bool FocoNoFim = false;        // the focus goes to the end edit
    std::string Mensagem;          // told (500 x 220) with the focus kept on the end edit
};

// The total panels shown, and "Total".
struct TMenuNfeAdmPaineis {
    bool NFe = false, SAT = false, NFCe = false, Total = false, Cancelados = false, Contingencia = false;
};

class TMenuNfeAdmLista {
public:
    // Reads through the connection (the main data module's).
    explicit TMenuNfeAdmLista(TIBCConnection& pConexao);
    ~TMenuNfeAdmLista();
    TMenuNfeAdmLista(const TMenuNfeAdmLista&) = delete;
    TMenuNfeAdmLista& operator=(const TMenuNfeAdmLista&) = delete;

    TVirtualTable CdsNota01, CdsNota01Hist_CC, CdsNota01Hist_IN;

    // Selection counters, kept by every post of a CdsNota01 row.
    int vNota01ChecarCount = 0, vNota01NFeChecarCount = 0, vNota01NFCeChecarCount = 0, vNota01SATChecarCount = 0,
        vNota01ChecarCount_ComXml = 0, vNota01ChecarCount_ComXmlDest = 0;
    // Totals (currency, four decimals), kept by the posts; "Total" is the three models' sum.
    Currency vSumVlLiquido55, vSumVlLiquido59, vSumVlLiquido65, vSumVlLiquidoCancel, vSumVlLiquidoContigencia;
    Currency SumVlLiquido() const { return vSumVlLiquido55 + vSumVlLiquido59 + vSumVlLiquido65; }
    TMenuNfeAdmPaineis Paineis() const;

    // Where the screen was on the list (kept for the actions), cleared by the reset.
    std::string vNota01_Locate, vNota01HistCC_Locate;

    // The filter of the last load, for the heading of the Excel export: the store only when one was chosen.
    std::string vFiltroLoja;
    bool vFiltroSF = false;
    std::string vFiltroDataIntervaloTipo;
    TDateTime vFiltroDataIni = 0, vFiltroDataFim = 0;
    std::string vFiltroNotaIni, vFiltroNotaFim;

    // Counters and totals to 0, the list empty and unfiltered.
    void Resetar();
    // The search's checks in order; "Selecione uma loja" without a store takes the station's store into pPesquisa.
    std::optional<TMenuNfeAdmRecusa> Validar(TMenuNfeAdmPesquisa& pPesquisa) const;
    // Reset, then the documents (and in NF-e mode the correction letters and voided ranges) copied in, each step's
    // text handed to pAguarde. A query that fails is told by the SQL routines and leaves its table empty; false
    // then. A kind of interval outside the list is refused before anything is read.
    bool Carregar(const TMenuNfeAdmPesquisa& pPesquisa, const std::function<void(const std::string&)>& pAguarde,
                  std::optional<TMenuNfeAdmRecusa>& pRecusa);
    // After a load: NF-e mode with at least one document shows the status bar and filters.
    bool BarraDeStatus() const { return m_tela == docNFeNFCe && !CdsNota01.IsEmpty(); }

    // The filter expression of the controls, or the refusal that leaves the current filter as it is.
    std::optional<TMenuNfeAdmRecusa> FiltroMontar(const TMenuNfeAdmFiltro& pFiltro, std::string& pExpressao) const;
    // Builds and sets it (nothing when unchanged), the first row current; the refusal when there is one.
    std::optional<TMenuNfeAdmRecusa> FiltroAplicar(const TMenuNfeAdmFiltro& pFiltro);
    // The value edits' check: both values made absolute, then what the screen does. pInicioComFoco: the start edit
    // holds the focus.
    static TMenuNfeAdmValorConferencia ValorConferir(TMenuNfeAdmValorOrigem pOrigem, bool pInicioComFoco,
                                                     Currency& pValorIni, Currency& pValorFim);
    // Leaving the start date: an end before it becomes the start.
    static void Data1Exit(TDateTime pData1, TDateTime& pData2);

    // The text typed for the participant's name as the filter's LIKE pattern: quote doubled, "*", "%", "_" and the
    // escape character standing for themselves, between "*" signs.
    static std::string FiltroNomeTexto(const std::string& pNome);

    // Row derivation and counting of every post of CdsNota01 (set as its BeforePost).
    void CdsNota01BeforePost(TDataSet& DataSet);

    // The statements, as they run, with the values they bind.
    std::string SqlDocumentos(const TMenuNfeAdmPesquisa& pPesquisa, core::TSqlParametros& pPar) const;
    std::string SqlCartasDeCorrecao(const TMenuNfeAdmPesquisa& pPesquisa, core::TSqlParametros& pPar) const;
    std::string SqlInutilizacoes(const TMenuNfeAdmPesquisa& pPesquisa, core::TSqlParametros& pPar) const;

private:
    std::string Condicoes(const TMenuNfeAdmPesquisa& pPesquisa, const std::string& pLoja, const std::string& pData,
                          bool pNumero, bool pDataHora, core::TSqlParametros& pPar) const;
    std::string TipoDescricao(const std::string& pTipo);

    TIBCConnection& m_conexao;
    TFrmMenuNfeAdm_Tela m_tela = docNFeNFCe;
    std::unique_ptr<shell::TDmPedido> m_dmPedido;  // when the program has no resident one
};

} // namespace nfeadm
