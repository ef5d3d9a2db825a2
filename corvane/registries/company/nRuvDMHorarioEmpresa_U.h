#pragma once
// Timetables per company (HORARIOEMPRESA): a general timetable tied to one
// company from a date, with its status and the company's code relative to
// its head office; the source of the company's S-1050 events before the
// simplified layout.
#include "nRuvDMCopiaEmpresaeSocial_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoS1050Desligado =
    "A partir do layout simplificado do eSocial não serão mais geradas as transações para os eventos S-1050";
inline constexpr const char* kMsgInativarHorario =
    "Existem funcionários ativos com este horário nas escalas. Não será possível inativá-lo.";

class TnRuvDMHorarioEmpresa : public TnRuvDMCopiaEmpresaeSocial {
 public:
  TnRuvDMHorarioEmpresa();

 protected:
  // A company's timetable may go: the scales name the general one.
  void ChecarExclusao() override {}
};

}  // namespace corvane

namespace nRuvDMHorarioEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMHorarioEmpresa_U
