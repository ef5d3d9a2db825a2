#pragma once
// The intervals of a timetable (HORARIODETALHE): entry and exit in minutes
// since midnight, and the minutes they count. An interval whose exit is
// earlier than its entry crosses midnight; the intervals of one timetable
// never meet, night ones included.
#include <cstdint>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgIntervalosInvadem =
    "Os Horários deste Intervalo invadem os Horários de outro Intervalo.";
inline constexpr const char* kMsgIntervaloHorarioNaoNormal =
    "Não é permitido salvar este registro. Remova o registro de hora.";

// The minutes an interval counts: 1320 to 360 (22:00 to 06:00) counts 480.
std::int64_t MinutosDoIntervalo(std::int64_t entrada, std::int64_t saida);
// Whether two intervals of a day meet, bounds included (08:00-12:00 meets
// 12:00-17:00). Each is laid on a line of two days (0 to 2880 minutes), a
// night one running into the second day, and the other is also tried a day
// later and a day earlier: 22:00-06:00 meets 05:00-07:00.
bool IntervalosSeEncontram(std::int64_t entradaA, std::int64_t saidaA, std::int64_t entradaB, std::int64_t saidaB);

class TnRuvDMHorarioDetalhe : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  void CalcularNumeroHoras();
  void ChecarHorarioNormal();
  void AvisarIntraJornada();
  void ChecarSobreposicao();
};

class TnRuvDCHorarioDetalhe : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMHorarioDetalhe_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMHorarioDetalhe_U
