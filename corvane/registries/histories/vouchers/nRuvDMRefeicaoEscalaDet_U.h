#pragma once
// The lines of a meal scale (REFEICAOESCALADET): per supplier and meal type,
// meals by the kind of day (CONFORME 1: working day, Saturday, Sunday,
// holiday) or a fixed number of meals (CONFORME 2); a scale may hold one line
// of each kind for a supplier and type. Edited under the scale, whose right
// it borrows.
#include "nRuvDMConsultaVale_U.h"
#include "nRuvDMEscalaVTDet_U.h"

namespace corvane {

inline constexpr const char* kMsgQtdeFixaRefeicoes = "Quantidade Fixa de Refeições deve ser maior que Zero!";
inline constexpr const char* kMsgQtdeRefeicoesPorDia =
    "Quantidade Refeições deve ser maior que Zero.\r\n"
    "Informar um valor, em um dos campos Refeições dias Útil, Refeições Sabado, Refeições Domingo ou Refeições "
    "Feriados";

class TnRuvDMRefeicaoEscalaDet : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;

 private:
  // The side CONFORME does not use is emptied before the checks (a refused
  // line keeps it emptied).
  void LimparLadoSemUso();
  void ChecarQuantidades() const;
};

class TnRuvDCRefeicaoEscalaDet : public TnDMConsultaChave {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMRefeicaoEscalaDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRefeicaoEscalaDet_U
