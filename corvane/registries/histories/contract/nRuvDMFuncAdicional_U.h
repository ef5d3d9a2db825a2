#pragma once
// The additional-pay history of a contract (FUNCADICIONAL): the dated
// percentages of the legal pay additions and the harmful-agent exposure that
// governs special retirement. Percentages other than the labour code's are
// saved only once the person confirms them.
#include <string>

#include "nRuvDMCDSDataInicial_U.h"

namespace corvane {

inline constexpr const char* kMsgAgenteNocivoInvalido = "Tipo do Agente Nocivo Inválido!";
inline constexpr const char* kMsgInsalubridadeForaDaCLT =
    "Percentual de Insalubridade informado difere dos padrões definidos na CLT. Confirma a inclusão?";
inline constexpr const char* kMsgPericulosidadeForaDaCLT =
    "Percentual de Periculosidade informado difere dos padrões definidos na CLT. Confirma a inclusão?";
inline constexpr const char* kMsgTransferenciaForaDaCLT =
    "Percentual por Transferência informado difere dos padrões definidos na CLT. Confirma a inclusão?";

// The additions the labour code fixes: unhealthy work 10, 20 or 40 % (art.
// 192), danger 30 % (art. 193 §1), transfer 25 % (art. 469 §3); 0 is none.
bool PercentualInsalubridadeDaCLT(double percentual);
bool PercentualPericulosidadeDaCLT(double percentual);
bool PercentualTransferenciaDaCLT(double percentual);

class TnRuvDMFuncAdicional : public TnRuvDMCDSDataInicial {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;

 private:
  void ConfirmarPercentuaisDaCLT();
};

// The lookup twin, with the worker's name.
class TnRuvDCFuncAdicional : public TnRuvDCCDSDataInicial {};

}  // namespace corvane

namespace nRuvDMFuncAdicional_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncAdicional_U
