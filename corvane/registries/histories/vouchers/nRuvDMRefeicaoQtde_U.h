#pragma once
// The meals a contract receives on a meal scale in a competence
// (REFEICAOQTDE): the period they cover, at most 32 days inside the
// competence's window, with the card balance; the meals of each day are the
// detail TnRuvDMRefeicaoQtdeDet. The rows are typed here or written by the
// meal-voucher calculation, which the form's button opens for the row.
#include <string>

#include "nRuvDMConsultaVale_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kClasseRefeicaoQtde = "TnRuvDMRefeicaoQtde";
inline constexpr const char* kSelecaoQtdeRefeicao =
    "CodigoEmpresa;CompetRefeicao_MAIORIGUAL;CompetRefeicao_MENORIGUAL;DataDem_MAIORIGUAL";

inline constexpr const char* kComplementoValeRefeicao = "do Vale Refeição";

// The button that opens the meal-voucher calculation for the row.
inline constexpr const char* kAcaoCalcularValeRefeicao = "CalcularValeRefeicao";
inline constexpr const char* kClasseCalculoRefeicao = "TnRuvDPCalculoRefeicao";

class TnRuvDMRefeicaoQtde : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoQtdeRefeicao; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;

 private:
  void ChecarPeriodo() const;
};

class TnRuvDCRefeicaoQtde : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoQtdeRefeicao; }
};

}  // namespace corvane

namespace nRuvDMRefeicaoQtde_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRefeicaoQtde_U
