/*
 * Walks the companies dataset and, for each company, either has the derived class record its event
 * or reports that it could not. Config must come first, since ProcessarEvento, ValorCompetencia
 * and the derived GravarEvento read the parameters it stores. The copy holds only a pointer to the
 * dataset, so its owner must keep it alive during the run, and the loop moves its cursor.
 */
#include "nRuvEFDReinfGerarFechamentoReabertura_U.h"

#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {
// Each value replaces the first "%s" still left, so order matters: {"R-2099", "7"} makes "Evento
// R-2099 gerado para a empresa 7!". Surplus values are ignored and unfilled markers stay.
std::string PreencherFechamentoReinf(std::string modelo, const std::vector<std::string>& valores) {
  for (const std::string& v : valores) {
    const auto pos = modelo.find("%s");
    if (pos == std::string::npos) break;
    modelo.replace(pos, 2, v);
  }
  return modelo;
}
}  // namespace

std::string CaminhoMenuConfiguracaoESocial() {
  const TnAction* acao = MontarActionsDoContexto(TnContextoHost::Atual()).FindAction("actTnRuvDMeSocialCFG");
  if (!acao || acao->Categoria().empty()) return {};
  return CaminhoSemOrdem(acao->Categoria()) + "\\" + acao->Caption();
}

IEFDReinfGerarFechamentoReabertura& TnEFDReinfGerarFechamentoReabertura::Config(const TnConfiguracao& configuracao) {
  FConfiguracao = configuracao;
  return *this;
}

TnValor TnEFDReinfGerarFechamentoReabertura::ValorCompetencia() const {
  // Reduced to the start of the month, so that every day of one month gives the same key value.
  return FConfiguracao.Competencia ? TnValor(FConfiguracao.Competencia->InicioDoMes()) : TnValor();
}

void TnEFDReinfGerarFechamentoReabertura::ProcessarEvento() {
  TnClientDataSet* empresas = FConfiguracao.CdsEmpresas;
  if (!empresas || empresas->IsEmpty()) return;
  const std::string evento = PegarCodigoEvento();
  TnESocial& esocial = eSocialRuv();
  TnControleMensagem& mensagens = ControleMensagem();
  for (empresas->First(); !empresas->Eof(); empresas->Next()) {
    const int empresa = empresas->FieldByName("CODIGOEMPRESA").ComoInteger();
    const std::string codigo = std::to_string(empresa);
    if (esocial.PegarCFGEmpresa(empresa).GetGerouIniciais(2)) {
      GravarEvento(empresa);
      // Reached only when GravarEvento returns; an exception from it leaves the loop, and the
      // companies after it are neither recorded nor reported.
      mensagens.AddConfirmacao(PreencherFechamentoReinf(kMsgEventoGeradoReinf, {evento, codigo}), {}, evento);
    } else {
      mensagens.AddErro(
          PreencherFechamentoReinf(kMsgEventoNaoGeradoReinf, {evento, codigo, CaminhoMenuConfiguracaoESocial()}), {},
          evento);
    }
  }
}

}  // namespace ostrel
