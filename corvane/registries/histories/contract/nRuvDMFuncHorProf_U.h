#pragma once
// The legacy weekly timetable of a teacher's contract (FUNCHORPROF): per
// start date and weekday, the timetable taught (HORARIOPROF, entry and exit
// in minutes of the day), its length in minutes and the pay item that pays
// it, optionally for a service taker or a cost centre. Old rows stay
// editable; new ones are refused (nRuvDMFuncAula_U.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nRuvDMCDSDataInicial_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoInvalido = "Código do Evento Inválido!";
inline constexpr const char* kMsgHorarioProfessorInvalido = "Código do Horário de Professor Inválido!";
inline constexpr const char* kMsgDiaSemanaInvalido = "Dia da Semana Inválido!";
// The status text beside CODIGOHORPROF: the row's timetable as its editor
// shows it (TextoHorario), kept as the row moves and the timetable changes.
inline constexpr const char* kStatusHorario = "Horário";

// The minutes from entry to exit of a timetable; one that crosses midnight
// (entry after exit) ends the next day.
std::int64_t MinutosHorarioProfessor(std::int64_t entrada, std::int64_t saida);
// The timetable as its editor shows it: the text typed or shown, followed
// by " - " and the exit time (FormatTime with the switch `horaCent`) unless
// it already holds a "-" or the timetable has no exit.
std::string TextoHorarioProfessor(std::string_view texto, std::optional<std::int64_t> saida,
                                  std::string_view horaCent);
// The code a shown timetable text stands for: what comes before the blank
// ahead of the first "-" ("12 - 08:00" is 12); a text without "-" is the
// code itself.
std::string CodigoDoTextoHorario(std::string_view texto);
// The list "from a date" of the timetable: a row is kept when it starts on
// or after the first day of the month of the contract's latest start on or
// before the date, that start holding a row of the same timetable; or when
// it starts on or after the date. `alias` qualifies the statement's table.
std::string CondicaoSelecaoHorarioProfessor(std::string_view alias, std::string_view parametro);

class TnRuvDMFuncHorProf : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoHistorico; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarTabela() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // The current row's timetable as its editor shows it ("2 - 06:00").
  std::string TextoHorario();

 private:
  void CalcularNumeroHoras();
  void MostrarHorario();
};

// With the worker's name, the timetable's entry and exit and the pay item's
// description.
class TnRuvDCFuncHorProf : public TnRuvDCCDSDataInicial {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFuncHorProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncHorProf_U
