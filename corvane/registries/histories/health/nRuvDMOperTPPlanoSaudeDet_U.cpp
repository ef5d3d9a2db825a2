#include "nRuvDMOperTPPlanoSaudeDet_U.h"

#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nRuvUtilPlanoSaudeFaixaEtaria_U.h"
#include "corvane/registries/company/nRuvDMFaixaBase_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosOperTPPlanoSaudeDet{
    .categoria = menu::kPlanoSaude,
    .caption = "Tipos de Plano - Valores por Faixa Etária - Detalhamento",
    .ordem = 15,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEmpOperadoraPlanoSaude",
    .web = false,
    .tabela = "OPERTPPLANOSAUDEDET",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOOUTEMPEMP, T.CODIGOTIPOPLANOSAUDE, T.COMPET, T.IDADEINICIO, T.IDADEFIM, "
           "T.VALORTITULAR, T.VALOREMPTITULAR, T.PERCEMPMENSALTIT, T.PERCEMPOUTTIT, T.VALORDEPENDENTE, "
           "T.VALOREMPDEPENDENTE, T.PERCEMPMENSALDEP, T.PERCEMPOUTDEP FROM OPERTPPLANOSAUDEDET T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMPEMP, T.CODIGOTIPOPLANOSAUDE, T.COMPET, T.IDADEINICIO, T.IDADEFIM"};
constexpr TnFatosClasse kFatosConsultaOperTPPlanoSaudeDet =
    ConsultaDe(kFatosOperTPPlanoSaudeDet, {.categoria = menu::kConsultaPlanoSaude,
                                           .caption = "Tipos de Plano - Valores por Faixa Etária - Detalhe",
                                           .ordem = 15,
                                           .direito = TnDireitoClasse::NaoControlado,
                                           .web = false,
                                           .criarMenu = false});

// Checked in this order; the first above 100 is named.
constexpr const char* kCamposPercentual[] = {"PERCEMPMENSALTIT", "PERCEMPOUTTIT", "PERCEMPMENSALDEP",
                                             "PERCEMPOUTDEP"};

// A bracket's table, and its own key within it.
const std::vector<std::string> kTabelaDaFaixa = {"CODIGOEMPRESA", "CODIGOOUTEMPEMP", "CODIGOTIPOPLANOSAUDE", "COMPET"};
const std::vector<std::string> kChaveDaFaixa = {"CODIGOEMPRESA", "CODIGOOUTEMPEMP", "CODIGOTIPOPLANOSAUDE",
                                                "COMPET",        "IDADEINICIO",     "IDADEFIM"};

}  // namespace

void TnRuvDMOperTPPlanoSaudeDet::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  ChecarFaixa();
  ChecarFaixasDoModulo();
  ChecarPercentuais();
}

void TnRuvDMOperTPPlanoSaudeDet::ChecarFaixa() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnFaixaEtariaPlanoSaude faixa{.codigoEmpresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                      .codigoOutEmpEmp = InteiroOuZero(ds.FieldByName("CODIGOOUTEMPEMP")),
                                      .codigoTipoPlanoSaude = InteiroOuZero(ds.FieldByName("CODIGOTIPOPLANOSAUDE")),
                                      .compet = DataOuZero(ds.FieldByName("COMPET")),
                                      .idadeInicio = InteiroOuZero(ds.FieldByName("IDADEINICIO")),
                                      .idadeFim = InteiroOuZero(ds.FieldByName("IDADEFIM")),
                                      .valorTitular = DecimalOuZero(ds.FieldByName("VALORTITULAR")),
                                      .valorEmpTitular = DecimalOuZero(ds.FieldByName("VALOREMPTITULAR")),
                                      .valorDependente = DecimalOuZero(ds.FieldByName("VALORDEPENDENTE")),
                                      .valorEmpDependente = DecimalOuZero(ds.FieldByName("VALOREMPDEPENDENTE"))};
  TnRuvUtilPlanoSaudeFaixaEtaria().ValidarDados(faixa, ds.State());
}

// The saved brackets are the payroll's check; those posted here and not
// saved yet (a grid typed row after row) are held to the same rule.
void TnRuvDMOperTPPlanoSaudeDet::ChecarFaixasDoModulo() {
  TnClientDataSet& ds = nClientDataSet();
  const bool edicao = ds.State() == TnDataSetState::dsEdit;
  const TnDecimal de(InteiroOuZero(ds.FieldByName("IDADEINICIO")));
  const TnDecimal ate(InteiroOuZero(ds.FieldByName("IDADEFIM")));
  for (const TnLimitesFaixa& outra :
       LimitesDoGrupo(ds, kTabelaDaFaixa, "IDADEINICIO", "IDADEFIM", edicao ? kChaveDaFaixa : std::vector<std::string>{}))
    if (outra.de <= ate && de <= outra.ate)
      throw EnField("IDADEINICIO", MsgFaixaEtariaSobreposta(static_cast<int>(outra.de.ParaInt64()),
                                                            static_cast<int>(outra.ate.ParaInt64())));
}

void TnRuvDMOperTPPlanoSaudeDet::ChecarPercentuais() {
  const TnDecimal cem(100);
  for (const char* campo : kCamposPercentual)
    if (DecimalOuZero(nClientDataSet().FieldByName(campo)) > cem) throw EnField(campo, kMsgPercentualAcimaDeCem);
}

}  // namespace corvane

namespace nRuvDMOperTPPlanoSaudeDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMOperTPPlanoSaudeDet>(corvane::kFatosOperTPPlanoSaudeDet),
    fw::Classe<corvane::TnRuvDCOperTPPlanoSaudeDet>(corvane::kFatosConsultaOperTPPlanoSaudeDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMOperTPPlanoSaudeDet_U
