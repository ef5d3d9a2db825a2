// PENDENTE: removed when the field and eSocial steps land
#include "nRuvDMAfastamento_U.h"

namespace corvane {

void TnRuvDMAfastamento::AtualizarDiasAfast() {}
void TnRuvDMAfastamento::ValidarOpcaoEnvioTermino() {}
void TnRuvDMAfastamento::AtualizarEnviouAfastamentoeSocial() {}
void TnRuvDMAfastamento::AtualizarStatusEnvioeSocial() {}
void TnRuvDMAfastamento::ValidarAlteracaoTerminoS2230() {}
void TnRuvDMAfastamento::ValidarEnvioTerminoProcessado() {}
void TnRuvDMAfastamento::AjustarStatusEnvioEdicao() {}

}  // namespace corvane
