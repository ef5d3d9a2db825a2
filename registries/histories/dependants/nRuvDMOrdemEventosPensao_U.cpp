#include "nRuvDMOrdemEventosPensao_U.h"

#include <stdexcept>

#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/nOrdenarEventos_U.h"

namespace corvane {

using namespace fw;

std::string MensagemOrdemEventosOcupada(const std::string& usuario) {
  return "Usuário '" + usuario + "' está alterando o cadastro de eventos, aguarde...";
}

TnMarcaOrdemEventos LerMarcaOrdemEventos() {
  auto ds = ExecutarSQL("SELECT O.ORDEMEVENTO, O.NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA O");
  TnMarcaOrdemEventos marca;
  if (!ds->IsEmpty()) {
    const TnField& ordem = ds->FieldByName("ORDEMEVENTO");
    const TnField& usuario = ds->FieldByName("NOMEUSUARIOORDEMEVENTO");
    marca.pendente = !ordem.EhNulo() && ordem.ComoInteger() == 0;
    if (!usuario.EhNulo()) marca.usuario = std::string(ApararEspacos(usuario.ComoString()));
  }
  DestruirSQL(ds);
  return marca;
}

void TnRuvDMOrdemEventosPensao::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  const TnMarcaOrdemEventos marca = LerMarcaOrdemEventos();
  ordenarEventos_ = marca.pendente && !marca.usuario.empty() && IguaisSemCaixa(marca.usuario, PegarNomeUsuario());
}

// A module closes without a person to tell: a failed re-ordering stays due
// (the marker is not released) and goes to the log.
void TnRuvDMOrdemEventosPensao::DataModuleDestroy() {
  if (ordenarEventos_) {
    ordenarEventos_ = false;
    try {
      folha::TnOrdenarEventos().Processar();
    } catch (const std::exception& e) {
      LogarExcecao(NomeClasse(), e);
    }
  }
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMOrdemEventosPensao::OrdenarEventos() {
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0");
  folha::TnOrdenarEventos().Processar();
  ordenarEventos_ = false;
}

void TnRuvDMOrdemEventosPensao::MarcarOrdemEventos() {
  const std::string usuario = LerMarcaOrdemEventos().usuario;
  if (!usuario.empty() && !IguaisSemCaixa(usuario, PegarNomeUsuario())) {
    ordenarEventos_ = false;
    throw std::runtime_error(MensagemOrdemEventosOcupada(usuario));
  }
  ordenarEventos_ = true;
  folha::AtulizarOrdemEvento();
}

}  // namespace corvane
