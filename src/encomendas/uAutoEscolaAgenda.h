// uAutoEscolaAgenda.h - the lesson agenda of the booking screen: the instructors with their vehicles, the lesson
// slots of a period (weekly times and bookings), the agenda table with one field group per date, its cell colours,
// its filters and the application of a booking made in the booking dialog. No widget: the screen binds its grids
// to these tables and builds the agenda's columns from AutoEscolaAgenda_Colunas.
#pragma once
#include "encomendas/uAutoEscolaMarcacao.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Graphics.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace encomendas {

// The longest period: 28 days after the first, 29 dates.
inline constexpr int vAgendaMaxDias = 28;
inline constexpr int cAgendaMaxDatas = vAgendaMaxDias + 1;

// "O período selecionado não poderá ser superior a '28' dias!"
std::string AutoEscolaAgenda_MsgPeriodo();

// "Agenda001_" … "Agenda029_".
std::string AutoEscolaAgenda_Prefixo(int pPosicao);
// The date position of an agenda field ("Agenda007_Hora" gives 7); 0 for a field of no date.
int AutoEscolaAgenda_PosicaoDoCampo(const std::string& pCampo);
// The first three letters of the weekday's name with a–z raised ("SEG", "SáB").
std::string AutoEscolaAgenda_TituloDia(TDateTime pData);
// A start time "h:mm" or "hh:mm" (seconds allowed); false for a text that is not a time of day.
bool AutoEscolaAgenda_Hora(const std::string& pTexto, TDateTime& pHora);

// The fields of a slot table (the agenda's slots, its hour list and the booking dialog's slot), opened empty;
// with pComTelefones also lkClie01_Telefones.
void AutoEscolaAgenda_CriarHorario(TMemDataSet& pTabela, bool pComTelefones);
// A time field as "hh:mm"; empty when null.
std::string AutoEscolaAgenda_HoraTexto(TField& pHora);

// Background of a date cell by its date position (from 1), its "hh:mm" text and whether it is selected.
TColor AutoEscolaAgenda_CorCelula(int pPosicao, const std::string& pHora, bool pSelecionada);
// Text colour: dark red for a cell with an observation and no student, else black.
TColor AutoEscolaAgenda_CorTexto(const std::string& pNome, const std::string& pObs);

// One grid column of the agenda.
struct TAgendaColuna {
    std::string Campo, Titulo;
    int Largura = 0;
};
// The two columns of every date of the period, in order.
std::vector<TAgendaColuna> AutoEscolaAgenda_Colunas(const std::vector<std::string>& pDatas);

// The lesson item a booking counts against.
struct TAulaItem {
    std::string Pedido, CodClie, CodProd, Numero;
};

// What an applied booking changes in the student's counters: Variacao +1 booked, −1 cancelled, 0 nothing.
struct TAulaAplicada {
    int Variacao = 0;
    TAulaItem Item;
};

// Result of a load.
enum class TAgendaCarga { Carregada, PeriodoRecusado, Falhou };

class TAutoEscolaAgenda {
public:
    TAutoEscolaAgenda();

    TClientDataSet cdsVend01;                   // the instructors
    TClientDataSet cdsVend01Veiculos;           // one vehicle per instructor and vehicle type
    TClientDataSet cdsCadVeiculoAgendaTmp;      // the slots: instructor, date, lesson number
    TClientDataSet cdsCadVeiculoAgendaHorario;  // the booked slots with a student
    TClientDataSet cdsCadVeiculoAgenda;         // one row per instructor and lesson number, a group per date
    // Vehicle type codes and, at the same position, their instructors joined by ",".
    std::vector<std::string> vTVListTVeiculos, vTVListVendedor;
    // The period's dates as "dd/mm/yyyy"; position k (from 1) is field group k.
    std::vector<std::string> vTVListAgendaData;

    // Names of a vehicle type and of a gearbox code; empty when unknown ("?" is shown).
    std::function<std::string(int)> NomeTipoVeiculo, NomeCambio;

    // Period dates, agenda, hour list and slots emptied.
    void LimparAgenda();
    // Instructors and vehicles, then the agenda of the period; the first instructor current.
    TAgendaCarga CarregarInstrutores(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin);
    // The slots of the period and the agenda table; the previous agenda stays when the period is refused.
    TAgendaCarga CarregarAgenda(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin);

    // The instructors of the current lesson item's vehicle type; all without one. Then FiltrarVeiculos.
    void FiltrarInstrutores(std::optional<int> pTVeiculo);
    // The current instructor's vehicles, of the lesson item's type when there is one.
    void FiltrarVeiculos(std::optional<int> pTVeiculo);
    // Agenda and slots of the current instructor.
    void FiltrarAgenda();
    // Everybody booked at the date of position pPosicao (the first date for 0) and the agenda row's lesson.
    void FiltrarHorarios(int pPosicao);

    // The current instructor's slot at the date of position pPosicao and the current agenda row's lesson number;
    // false (the slot table where it was) when there is none.
    bool LocalizarHorario(int pPosicao);
    // Replaces the hour-list row of the current slot.
    void HorarioAtualizar();
    // The booking written by the dialog (pSlot: its slot row) applied to the current slot, the hour list and the
    // agenda cell of date position pPosicao; the slot is located again by its own key first.
    TAulaAplicada AulaMarcacaoAplicar(TDataSet& pSlot, TAulaOperacao pOperacao, int pPosicao);

    // The instructor code of the current row; empty without one.
    std::string VendedorAtual();

private:
    void MontarAgenda();
    bool CarregarHorariosSemanais(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin);
    bool CarregarMarcacoes(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin);
    void PosicionarAgenda(const std::string& pVendedor, int pAula);
};

// Moves the booked-lesson counters of the lesson item shown in pItens (Pedido, CodClie, CodProd, Numero) by
// pAplicada.Variacao, and those of its activity row in pAtividades (CodClie, TVeiculo); an item not shown changes
// nothing. The rows' positions are kept.
void AutoEscolaAgenda_AplicarContadores(TDataSet& pItens, TDataSet& pAtividades, const TAulaAplicada& pAplicada);

} // namespace encomendas
