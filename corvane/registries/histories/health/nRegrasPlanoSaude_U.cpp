#include "nRegrasPlanoSaude_U.h"

#include <stdexcept>
#include <string>

#include "nRuvDMOperTPPlanoSaudeDet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nRuvUtilPlanoSaudeExcluirFuncPlanoSaude_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

void ChecarPlanoSaudePosterior(int empresa, int contrato, int operadora, TnData dataInicial) {
  if (PegarQtdRegistro("FUNCPLANOSAUDE", "*",
                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOOUTEMP = :O AND DATAINICIAL > :D",
                       {{"E", empresa}, {"C", contrato}, {"O", operadora}, {"D", dataInicial}}) > 0)
    throw std::runtime_error(kMsgPlanoSaudeCompetenciasSuperiores);
}

void ChecarCalculoPosteriorPlanoSaude(int empresa, int contrato, int operadora, TnData dataInicial) {
  TnRuvUtilPlanoSaudeExcluirFuncPlanoSaude guarda;
  if (guarda.VerificarCalculoPosteriorPlanoSaude(empresa, contrato, operadora, dataInicial))
    throw std::runtime_error(guarda.Mensagem());
}

bool ExistePeriodoCalculoMensal(int empresa, TnData compet) {
  return PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO",
                          "CODIGOEMPRESA = :E AND CODIGOTIPOCALC = 1 AND COMPET = :C", {{"E", empresa}, {"C", compet}});
}

void ChecarPercentuaisAteCem(const TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  const TnDecimal cem(100);
  for (const char* campo : campos)
    if (DecimalOuZero(ds.FieldByName(campo)) > cem) throw EnField(campo, kMsgPercentualAcimaDeCem);
}

void AdicionarCamposFaixa(TnClientDataSet& ds, std::initializer_list<TnCampoFaixaPlano> campos) {
  for (const TnCampoFaixaPlano& c : campos)
    if (!ds.FindField(c.nome))
      ds.AdicionarCampo(c.nome, {TnTipoCampo::FMTBCD, 0, 18, 2}, TnFieldKind::fkInternalCalc).ReadOnly = true;
}

void ConfigurarCamposFaixa(TnDMClientDataSet& dm, std::initializer_list<TnCampoFaixaPlano> campos) {
  for (const TnCampoFaixaPlano& c : campos) {
    TnFieldDefinicao& def = dm.GetDefinicao(c.nome);
    def.SetDisplayLabel(c.rotulo);
    def.SetDisplayFormat("#,##0.00");
    dm.nClientDataSet().FieldByName(c.nome).DisplayLabel = c.rotulo;
    dm.EdEnabledField(c.nome, false);
  }
}

std::unique_ptr<TnRuvOPlanoSaudeFaixa> NovaFaixaPlanoSaude(TnTipoBuscaPlanoSaudeFaixa tipo) {
  return std::make_unique<TnRuvOPlanoSaudeFaixa>(tipo, std::to_string(PegarEmpresaAtiva()));
}

void LocalizarFaixaDaLinha(TnRuvOPlanoSaudeFaixa& faixa, const TnClientDataSet& ds) {
  faixa.CodigoEmpresa = ds.FieldByName("CODIGOEMPRESA").ComoString();
  faixa.CodigoFuncContr = ds.FieldByName("CODIGOFUNCCONTR").ComoString();
  faixa.CodigoOutEmp = ds.FieldByName("CODIGOOUTEMP").ComoString();
  if (const TnField* dependente = ds.FindField("CODIGODEPEND")) faixa.CodigoDepend = dependente->ComoString();
  faixa.CodigoTipoPlanoSaude = InteiroOuZero(ds.FieldByName("CODIGOTIPOPLANOSAUDE"));
  faixa.Data = DataOuZero(ds.FieldByName("DATAINICIAL"));
  faixa.LocalizarFaixaPlanoSaude();
}

}  // namespace corvane
