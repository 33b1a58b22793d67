// uAutoEscolaImpressao.h - the data of the driving school's three lists: an instructor's booked lessons of a
// period (from the booking screen's loaded slots), the booked practical exams of a period and stores, and every
// lesson a student has booked.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace encomendas {

// The phones formatted, blanks removed, the empty ones left out, joined by "/".
std::string AutoEscolaImpressao_Telefones(const std::string& pTele, const std::string& pTele2,
                                          const std::string& pTele3);
// Vehicle name + " (" + the formatted plate + ")".
std::string AutoEscolaImpressao_NomeComPlaca(const std::string& pNome, const std::string& pPlaca);

// The instructor sheet's and the student list's table (cdsAgendaHorarioDiaDoInstrutor), opened empty; phones and
// vehicle with plate computed before each post.
void AutoEscolaHorarioDia_Criar(TVirtualTable& pTabela);
// The exam list's table (cdsAgendaMarcadaExame), opened empty; pNomeTipoVeiculo names a vehicle type (empty: "?").
void AutoEscolaExame_Criar(TVirtualTable& pTabela, std::function<std::string(int)> pNomeTipoVeiculo);

// The instructor the sheet is for, as the booking screen has it current.
struct TAutoEscolaInstrutor {
    std::string Vendedor, NomeVend, CpfVend, TeleVend, LojaVend;
};

// The instructor's slots with a student between the two dates, from pSlots (the screen's slot table, whose own
// filter is put back); the table indexed by instructor, date and lesson. The number of rows.
int AutoEscolaHorarioDia_Ler(TDataSet& pSlots, const TAutoEscolaInstrutor& pInstrutor, TDateTime pDataIni,
                             TDateTime pDataFin, TVirtualTable& pTabela);

// The exams booked between the two dates of students whose store of account is one of pLojas (every store when
// empty), by store, vehicle type, date, time and student; false when the query failed.
bool AutoEscolaExame_Ler(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin,
                         const std::vector<std::string>& pLojas, TVirtualTable& pTabela);

// Every lesson booked by the student, by vehicle type, date, lesson number and time; false when the query failed.
bool AutoEscolaAlunoAulas_Ler(TIBCConnection& pBanco, const std::string& pCodClie, TVirtualTable& pTabela);

} // namespace encomendas
