#include "nRuvDMCfgBeneficio_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/expressions/nFiltroDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosCfgBeneficio{.categoria = menu::kBeneficios,
                                           .caption = "Configuração do Benefício",
                                           .ordem = 10,
                                           .tabela = "CFGBENEFICIO",
                                           .sql = "SELECT T.* FROM CFGBENEFICIO T ORDER BY T.CODIGOEMPRESA, "
                                                  "T.DATAINICIAL, T.CODIGOOUTEMP, T.TIPOBENEFICIO"};
constexpr TnFatosClasse kFatosConsultaCfgBeneficio = ConsultaDe(kFatosCfgBeneficio,
                                                                {.categoria = menu::kConsultaBeneficios,
                                                                 .caption = "Beneficio",
                                                                 .direito = TnDireitoClasse::NaoControlado,
                                                                 .criarMenu = false});
// The type's description as the lookup shows it, the texts of the type's
// value list.
constexpr TnFatosClasse kFatosConsultaCfgBeneficioTipo = ConsultaDe(
    kFatosCfgBeneficio,
    {.categoria = menu::kConsultaBeneficios,
     .caption = "Configuração do Tipo de Benefício",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.DATAINICIAL, T.CODIGOOUTEMP, O.NOMEOUTEMP, T.TIPOBENEFICIO, "
            "CAST(CASE T.TIPOBENEFICIO WHEN 1 THEN 'BENEFÍCIO ALIMENTAÇÃO' WHEN 2 THEN 'BENEFÍCIO ALIMENTAÇÃO NATAL' "
            "WHEN 3 THEN 'BENEFÍCIO COMBUSTÍVEL' WHEN 4 THEN 'BENEFÍCIO CULTURA' WHEN 5 THEN 'BENEFÍCIO REFEIÇÃO' "
            "END AS VARCHAR(50)) AS DESCRICAO, T.DATAFINAL, T.VALOR FROM CFGBENEFICIO T "
            "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP ORDER BY T.CODIGOEMPRESA, T.DATAINICIAL, "
            "T.CODIGOOUTEMP, T.TIPOBENEFICIO",
     .criarMenu = false});

}  // namespace

void RestringirFornecedorBeneficio(std::string& filtro) {
  filtro = RestringirFiltro(filtro, ValorParaFiltro("TIPOOUTEMP", TnValor(kTipoOutEmpFornecedorBeneficio)));
}

void TnRuvDMCfgBeneficio::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMDaEmpresa::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) RestringirFornecedorBeneficio(filtro);
}

void TnRuvDMCfgBeneficio::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  ChecarDataFinal();
}

// The Christmas food benefit is a period and needs its end; any type's end
// comes on or after its start (an end before it would leave the
// configuration in force nowhere).
void TnRuvDMCfgBeneficio::ChecarDataFinal() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& fim = ds.FieldByName("DATAFINAL");
  if (fim.EhNulo()) {
    if (InteiroOuZero(ds.FieldByName("TIPOBENEFICIO")) == kBeneficioAlimentacaoNatal)
      throw EnField("DATAFINAL", kMsgDataFinalInvalida);
    return;
  }
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  if (!inicio.EhNulo() && fim.ComoData() < inicio.ComoData()) throw EnField("DATAFINAL", kMsgDataFinalAntesInicial);
}

void TnRuvDCCfgBeneficioTipo::ConfigurarCampo(TnField* campo) {
  TnDMConsultaDaEmpresa::ConfigurarCampo(campo);
  for (const auto& [nome, rotulo] : {std::pair{"CODIGOEMPRESA", "Código da Empresa"},
                                     std::pair{"DATAINICIAL", "Data Inicial"}, std::pair{"CODIGOOUTEMP", "Outra Empresa"},
                                     std::pair{"NOMEOUTEMP", "Nome"}, std::pair{"TIPOBENEFICIO", "Tipo Benefício"},
                                     std::pair{"DESCRICAO", "Descrição"}})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome)) RotularCampoJuntado(nClientDataSet(), nome, rotulo);
}

}  // namespace corvane

namespace nRuvDMCfgBeneficio_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMCfgBeneficio>(corvane::kFatosCfgBeneficio),
    fw::Classe<corvane::TnRuvDCCfgBeneficio>(corvane::kFatosConsultaCfgBeneficio),
    fw::Classe<corvane::TnRuvDCCfgBeneficioTipo>(corvane::kFatosConsultaCfgBeneficioTipo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgBeneficio_U
