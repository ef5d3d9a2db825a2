#include "nRuvDMImpPortaleSocialEventos_U.h"

#include <array>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr std::string_view kImportacaoESocial = "Importacao eSocial";

constexpr TnFatosClasse kFatosS1000{.categoria = menu::kCadastros,
                                    .caption = "Importação Portal esocial - Evento S-1000",
                                    .direito = TnDireitoClasse::NaoControlado,
                                    .tabela = "IMPPORTALESOCIALS1000",
                                    .sql = "SELECT T.* FROM IMPPORTALESOCIALS1000 T "
                                           "ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOETAPA, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaS1000 =
    ConsultaDe(kFatosS1000, {.categoria = menu::kCadastros,
                             .caption = "Importação Portal esocial - Evento S-1000",
                             .direito = TnDireitoClasse::NaoControlado});

// An event of the "Importacao eSocial" branch, of either kind.
constexpr TnFatosClasse EventoPortal(int tipo, std::string_view tabela, std::string_view sql) {
  return {.categoria = menu::kConsultas,
          .caption = kImportacaoESocial,
          .direito = TnDireitoClasse::NaoControlado,
          .tipoObjeto = tipo,
          .tabela = tabela,
          .sql = sql};
}

constexpr std::string_view kSQLS1005 =
    "SELECT T.* FROM IMPPORTALESOCIALS1005 T "
    "ORDER BY T.CODIGOEMPRESA, T.DATAINICIAL, T.TIPOINSCRICAO, T.INSCRICAO, T.CODIGOETAPA, T.SEQ";
constexpr std::string_view kSQLS1020 =
    "SELECT T.* FROM IMPPORTALESOCIALS1020 T "
    "ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOETAPA, T.DATAINICIAL, T.CODIGOLOTACAO";
constexpr std::string_view kSQLS1030 =
    "SELECT T.* FROM IMPPORTALESOCIALS1030 T "
    "ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOETAPA, T.DATAINICIAL, T.CODIGOCARGO";
constexpr std::string_view kSQLS1030Consulta =
    "SELECT T.* FROM IMPPORTALESOCIALS1030 T "
    "ORDER BY T.CODIGOEMPRESA, T.DATAINICIAL, T.CODIGOCARGO, T.CODIGOETAPA, T.SEQ";
constexpr std::string_view kSQLS1040 =
    "SELECT T.* FROM IMPPORTALESOCIALS1040 T "
    "ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOETAPA, T.DATAINICIAL, T.CODIGOFUNCAO";

constexpr TnFatosClasse kFatosS1005 = EventoPortal(kTipoClasseCadastro, "IMPPORTALESOCIALS1005", kSQLS1005);
constexpr TnFatosClasse kFatosConsultaS1005 = EventoPortal(kTipoClasseConsulta, "IMPPORTALESOCIALS1005", kSQLS1005);
constexpr TnFatosClasse kFatosS1020 = EventoPortal(kTipoClasseCadastro, "IMPPORTALESOCIALS1020", kSQLS1020);
constexpr TnFatosClasse kFatosConsultaS1020 = EventoPortal(kTipoClasseConsulta, "IMPPORTALESOCIALS1020", kSQLS1020);
constexpr TnFatosClasse kFatosS1030 = EventoPortal(kTipoClasseConsulta, "IMPPORTALESOCIALS1030", kSQLS1030);
constexpr TnFatosClasse kFatosConsultaS1030 =
    EventoPortal(kTipoClasseConsulta, "IMPPORTALESOCIALS1030", kSQLS1030Consulta);
constexpr TnFatosClasse kFatosS1040 = EventoPortal(kTipoClasseConsulta, "IMPPORTALESOCIALS1040", kSQLS1040);
constexpr TnFatosClasse kFatosCadastroS1040 = EventoPortal(kTipoClasseCadastro, "IMPPORTALESOCIALS1040", kSQLS1040);

// The employer's identity and classification; the rest of the event stays in the row.
constexpr std::array<std::string_view, 5> kColunasS1000 = {"INSCRICAOFEDERAL", "RAZAOSOCIAL", "CLASSIFTRIB",
                                                           "CODIGONATURJURID", "GRUPO"};

}  // namespace

void TnRuvDMImpPortaleSocialS1000::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const std::string& nome = ds.Fields(i).Nome();
    bool mostrada = false;
    for (std::string_view c : kColunasS1000) mostrada = mostrada || IguaisSemCaixa(c, nome);
    EdVisibleField(nome, mostrada);
  }
}

}  // namespace corvane

namespace nRuvDMImpPortaleSocialEventos_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMImpPortaleSocialS1000>(corvane::kFatosS1000),
    fw::Classe<corvane::TnRuvDCImpPortaleSocialS1000>(corvane::kFatosConsultaS1000),
    fw::Classe<corvane::TnRuvDMIMPPORTALESOCIALS1005>(corvane::kFatosS1005),
    fw::Classe<corvane::TnRuvDCIMPPORTALESOCIALS1005>(corvane::kFatosConsultaS1005),
    fw::Classe<corvane::TnRuvDMIMPPORTALESOCIALS1020>(corvane::kFatosS1020),
    fw::Classe<corvane::TnRuvDCIMPPORTALESOCIALS1020>(corvane::kFatosConsultaS1020),
    fw::Classe<corvane::TnRuvDMIMPPORTALESOCIALS1030>(corvane::kFatosS1030),
    fw::Classe<corvane::TnRuvDCIMPPORTALESOCIALS1030>(corvane::kFatosConsultaS1030),
    fw::Classe<corvane::TnRuvDMIMPPORTALESOCIALS1040>(corvane::kFatosS1040),
    fw::Classe<corvane::TnRuvDCIMPPORTALESOCIALS1040>(corvane::kFatosCadastroS1040));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpPortaleSocialEventos_U
