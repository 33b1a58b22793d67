// uMenuNfeAdmNota01Hist.h - the rules of the document event dialog: which kind opens with which document, the
// justification rule, the checks of a number voiding and of a manifest's transport data, the driver's lookup,
// the list rows a voiding removes and the MDF-e work state the dialog fills. No widget: the dialog reads its
// controls into the structures below, calls these and shows their answer.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Classes.h"
#include <optional>
#include <string>

namespace nfeadm {

// The kinds of fiscal-document event the dialog collects.
enum TNota01_Tipo { ntCartaCorrecao, ntInutilizarNumero, ntMDFe_DadosTransp, ntMDFe_Cancelar };

inline constexpr const char* cMsgCartaSemNota = "É necessário informar uma nota para gerar uma carta de correção!";
inline constexpr const char* cMsgInutilizarComNota =
    "Para \"Inutilizar número\" não poderá associar\r\na um pedido ou a um número de NF-e existente!";
inline constexpr const char* cMsgJustificativaVazia = "É necessário preencher a justificativa!";
inline constexpr const char* cMsgJustificativaCurta = "A justificativa deve conter no mínimo 15 caracteres!";
inline constexpr const char* cMsgModeloVazio = "É necessário informar o modelo!";
inline constexpr const char* cMsgSerieVazia = "É necessário informar a Série!";
inline constexpr const char* cMsgPlacaVazia = "A placa não foi preenchida!";
inline constexpr const char* cMsgRenavamGrande = "Renavam muito grande favor confira o cadastro do veículo!";
inline constexpr const char* cMsgMotoristaVazio = "O motorista não foi preenchido!";
inline constexpr const char* cMsgMotoristaCpf = "O motorista está com CPF preenchido errado ou não é pessoa física!";
inline constexpr const char* cMsgRotaVazia = "A rota não foi preenchido.";
inline constexpr const char* cMsgVendedorNaoEncontrado = "vendedor não encontrado !";
// The memo's text when a free range of numbers is voided.
inline constexpr const char* cInutilizarJustificativaPadrao = "NOTA NAO ENVIADA PARA SEFAZ";

// The refusal to open for the kind with that order and number; empty when the dialog opens.
std::string Nota01Hist_AberturaRecusa(TNota01_Tipo pTipo, const std::string& pPedido, const std::string& pNumNota);
std::string Nota01Hist_Caption(TNota01_Tipo pTipo);

// The control a refusal sends the focus to.
enum class TNota01HistFoco { Nenhum, Justificativa, Serie, Placa, Motorista, Rota };

struct TNota01HistRecusa {
    std::string Texto;
    TNota01HistFoco Foco = TNota01HistFoco::Nenhum;
};

// The justification rule: the text is trimmed in place; the refusal when it is empty or shorter than 15
// characters (counted as characters, not bytes).
std::optional<TNota01HistRecusa> Nota01Hist_JustificativaConferir(std::string& pTexto);

// A character typed into the memo: upper-cased; a blank right after a blank (pAnterior) is dropped (null).
Char Nota01Hist_TeclaJustificativa(Char pTecla, Char pAnterior);

// ---- number voiding

struct TNota01HistInutilizacao {
    bool NFe = false, NFCe = false;   // rbModNFe, rbModNFCe
    std::string Serie;                // edtSerie
    std::string NumeroIni, NumeroFin; // the number edits, unchecked: an empty one counts as 0
    std::string Justificativa;        // the memo
    TDateTime Data = 0;               // Data1: its year is the voiding's
};

// The checks in order; the memo trimmed and the series left-padded with "0" to three digits in place.
std::optional<TNota01HistRecusa> Nota01Hist_InutilizacaoConferir(TNota01HistInutilizacao& pInut);
// "55" for NF-e, "65" for NFC-e.
std::string Nota01Hist_Modelo(const TNota01HistInutilizacao& pInut);
std::string Nota01Hist_Ano(const TNota01HistInutilizacao& pInut);
int Nota01Hist_Numero(const std::string& pTexto);
// The rows of the administration screen's list voided by the range: number (six digits) from pIni to pFin, the
// model and the series (lkSerie), case-insensitive; none when pFin is below pIni. How many went.
int Nota01Hist_InutilizadosRemover(TDataSet& CdsNota01, int pIni, int pFin, const std::string& pModelo,
                                   const std::string& pSerie);

// ---- the manifest's transport data

// The texts of the wheel and body type codes; "" outside the tables.
std::string Nota01Hist_TpRodDescricao(int pCodigo);
std::string Nota01Hist_TpCarDescricao(int pCodigo);

struct TNota01HistTransporte {
    std::string Placa, PlacaUF, Renavam;
    double Tara = 0;
    int TpRod = 0, TpCar = 0;
    std::string Motorista, MotoristaNome, MotoristaCpf;
    std::string PercursoId;                 // the route chosen; empty: none
    core::TDynamicStringArray PercursoUF;   // its states crossed, in order
};

// The checks of the OK button that need no lookup, in order; the route's refusal (Foco Rota) asks the dialog to
// open the route register.
std::optional<TNota01HistRecusa> Nota01Hist_TransporteConferir(const TNota01HistTransporte& pTransp);
// The MDF-e work state filled from the data (plate cleaned, tare rounded, one driver appended, the route's
// states appended in order).
void Nota01Hist_TransportePreencher(const TNota01HistTransporte& pTransp);
// The cancellation's justification into the work state: each line of the memo followed by a line break.
void Nota01Hist_CancelamentoPreencher(const TStrings& pLinhas);

// The active seller without seller type whose code is the typed one left-padded with "0" to four characters.
struct TNota01HistMotorista {
    std::string Vendedor, NomeVend, CpfVend;
};
bool Nota01Hist_MotoristaLer(TIBCConnection& pConexao, const std::string& pCodigo, TNota01HistMotorista& pMotorista);

} // namespace nfeadm
