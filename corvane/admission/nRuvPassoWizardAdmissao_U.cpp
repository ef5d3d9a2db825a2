/*
 * Opens, fills and saves the row behind the wizard's two data steps. MostrarPassoAdmissao is the
 * way in: in the cloud mode it only copies staged values to the wizard, elsewhere it opens the row
 * through PrepararLinhaPassoAdmissao and hands over the loaded person. Shared texts enter fields
 * through DefinirCampoDoTextoWizard, and SairDoPassoAdmissao saves the row and ends the edit. The
 * functions read the current context's controller, so the first step must have staged a contract
 * or loaded a person before a row can open.
 */
#include "nRuvPassoWizardAdmissao_U.h"

#include <charconv>
#include <stdexcept>

#include "nRuvCarregarDadosAdmissao_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

using namespace fw;

bool ChecagensDesligadasPassoAdmissao(const TnDM& dm) { return dm.Sufixo() == kSufixoPassoAdmissaoKiv; }

bool PrepararLinhaPassoAdmissao(TnDMClientDataSet& dm, std::string_view tabela) {
  const TnruvOControleAdmissao& controle = ControleAdmissao();
  // Tested before the message, so an integrated admission is turned away silently.
  if (controle.integrado) return false;
  // Either one is enough: a loaded person whose contract code is still 0 passes, and then the
  // query below is skipped because it needs a code above 0.
  if (controle.codigoFuncContr == 0 && !controle.dadosCarregados) {
    nShowMessage(kMsgSelecionarDadosIniciais);
    return false;
  }
  TnClientDataSet& ds = dm.nClientDataSet();
  // A row already being inserted is neither queried again nor appended twice. The table name is
  // joined into the text because an identifier cannot be a bound parameter; the keys are bound.
  if (ds.State() != TnDataSetState::dsInsert && controle.codigoFuncContr > 0)
    dm.AbrirComSQL("SELECT T.* FROM " + std::string(tabela) +
                       " T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
                   {{"CODIGOEMPRESA", controle.codigoEmpresa}, {"CODIGOFUNCCONTR", controle.codigoFuncContr}});
  if (ds.State() == TnDataSetState::dsInsert) return true;
  if (ds.IsEmpty()) {
    ds.Append();
    TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
    TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
    // The controller holds both keys as int, so each is converted to whatever type the step's
    // table gives its column.
    empresa.DefinirValor(TnValor(controle.codigoEmpresa).Converter(empresa.Tipo()));
    contrato.DefinirValor(TnValor(controle.codigoFuncContr).Converter(contrato.Tipo()));
  } else {
    if (!ds.EmEdicao()) ds.Edit();
    // The rules read the shared values and the staged admission too.
    dm.ReavaliarExpressoes();
  }
  return true;
}

bool MostrarPassoAdmissao(TnDMClientDataSet& dm, report::IWizardControl* wizard, TnPassoAdmissao passo) {
  const TnruvOControleAdmissao& controle = ControleAdmissao();
  const bool obrigatorio = passo == TnPassoAdmissao::Obrigatorio;
  if (EhCloud()) {
    if (!wizard) return false;
    TnValoresWizard valores;
    if (obrigatorio) controle.CarregarParamsDadosObrigatorios(valores);
    else controle.CarregarParamsDadosNaoObrigatorios(valores);
    // Only keys present in the dictionary are set; a member held back, such as a worker's nickname
    // when the origin is a partner, is not touched in the wizard.
    for (auto& [chave, valor] : valores) wizard->SetValor(chave, valor);
    return false;
  }
  if (!PrepararLinhaPassoAdmissao(dm, dm.TabelaPrincipal())) return false;
  // Each step has its own flag. Without this test, coming back to a step already saved would put
  // the loaded person's data over what was saved there.
  const bool gravado = obrigatorio ? controle.obrigatorioGravado : controle.naoObrigatorioGravado;
  if (controle.dadosCarregados && !gravado) {
    TnCarregarDadosAdmissao carregar;
    carregar.FormAdmissao(&dm);
    if (obrigatorio) carregar.SetarDadosNoCadastroObrigatorio(controle.origem);
    else carregar.SetarDadosNoCadastroNaoObrigatorio(controle.origem);
  }
  return true;
}

int InteiroDoTextoWizard(const std::string& texto) {
  const std::string_view aparado = ApararEspacos(texto);
  int valor = 0;
  const auto [fim, erro] = std::from_chars(aparado.data(), aparado.data() + aparado.size(), valor);
  // The whole trimmed text must be a number: " 12 " gives 12, while "12a", "+12", an empty text
  // and a number too large for int give 0.
  return erro == std::errc() && fim == aparado.data() + aparado.size() ? valor : 0;
}

void DefinirCampoDoTextoWizard(TnField& campo, const std::string& texto) {
  switch (campo.Tipo().tipo) {
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
    case TnTipoCampo::Memo:
      campo.DefinirValor(TnValor(texto));
      return;
    case TnTipoCampo::SmallInt:
    case TnTipoCampo::Integer:
      campo.DefinirValor(TnValor(InteiroDoTextoWizard(texto)).Converter(campo.Tipo()));
      return;
    case TnTipoCampo::LargeInt:
      campo.DefinirValor(TnValor(static_cast<std::int64_t>(InteiroDoTextoWizard(texto))).Converter(campo.Tipo()));
      return;
    case TnTipoCampo::Date:
    case TnTipoCampo::TimeStamp: {
      const auto data = TnData::LerBR(ApararEspacos(texto));
      if (!data) throw std::invalid_argument("'" + texto + "' não é uma data válida");
      campo.DefinirValor(TnValor(*data).Converter(campo.Tipo()));
      return;
    }
    default:
      throw std::runtime_error(kMsgTipoDadoNaoImplementado);
  }
}

void PostarPassoAdmissao(TnDMClientDataSet& dm) {
  if (dm.nClientDataSet().EmEdicao()) dm.Gravar();
}

bool SairDoPassoAdmissao(TnDMClientDataSet& dm) {
  if (!dm.nClientDataSet().EmEdicao()) return false;
  // Saved before the cancel, which would otherwise discard the pending changes.
  PostarPassoAdmissao(dm);
  dm.Cancelar();
  return true;
}

void DesabilitarNavegacaoPassoAdmissao(TnDMClientDataSet& dm) {
  if (EhCloud()) return;
  HabilitaDesabilitaActions(dm.ActionsDataSet(),
                            {"actDataSetInsert", "ActConsultar", "actDataSetFirst", "actDataSetPrior", "actDataSetNext",
                             "actDataSetLast"},
                            false);
}

}  // namespace corvane
