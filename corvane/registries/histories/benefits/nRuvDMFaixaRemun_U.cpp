#include "nRuvDMFaixaRemun_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nSingletonCursorEvento_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosFaixaRemun{.categoria = menu::kHistoricoFaixaRemuneracao,
                                         .caption = "Faixas",
                                         .ordem = 10,
                                         .tabela = "FAIXAREMUN",
                                         .sql = "SELECT T.* FROM FAIXAREMUN T ORDER BY T.CODIGOEMPRESA, "
                                                "T.CODIGOFUNCCONTR, T.COMPETINICIAL"};
constexpr TnFatosClasse kFatosConsultaFaixaRemun =
    ConsultaDe(kFatosFaixaRemun, {.categoria = menu::kConsultaHistoricoSalario,
                                  .caption = "Faixas",
                                  .ordem = 10,
                                  .direito = TnDireitoClasse::NaoControlado,
                                  .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL, T.COMPETFINAL, "
                                         "T.CODIGOEVENTO, T.AVALIAR, T.VALORFAIXA FROM FAIXAREMUN T",
                                  .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL",
                                  .criarMenu = false});

// Structure codes an adjustment never uses, by their leading groups.
constexpr std::string_view kEstruturasRecusadas[] = {"01.01.16", "01.01.14", "01.03", "03", "04",
                                                     "05",       "06",       "96",    "97"};

}  // namespace

const char* const kFiltroEventoAjuste =
    " (TIPOEVENTO in (1, 2)) and not (CODIGOESTRUT like '01.01.16%' or CODIGOESTRUT like '01.01.14%' or "
    "CODIGOESTRUT like '01.03%' or CODIGOESTRUT like '03%' or CODIGOESTRUT like '04%' or CODIGOESTRUT like '05%' "
    "or CODIGOESTRUT like '06%' or CODIGOESTRUT like '96%' or CODIGOESTRUT like '97%' )";

bool EhEventoAjusteValido(int tipoEvento, std::string_view estrutura) {
  if (tipoEvento != 1 && tipoEvento != 2) return false;
  for (std::string_view inicio : kEstruturasRecusadas)
    if (estrutura.starts_with(inicio)) return false;
  return true;
}

void TnRuvDMFaixaRemun::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) return;
  filtro = ApararEspacos(filtro).empty() ? std::string(kFiltroEventoAjuste) : filtro + " AND " + kFiltroEventoAjuste;
}

void TnRuvDMFaixaRemun::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) < 1) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
  ChecarCompetenciaAdmissao();
  const TnField& inicial = ds.FieldByName("COMPETINICIAL");
  const TnField& final = ds.FieldByName("COMPETFINAL");
  if (!final.EhNulo() && !inicial.EhNulo() && final.ComoData() < inicial.ComoData())
    throw EnField("COMPETFINAL", kMsgCompetFinalFaixa);
  const TnField& valor = ds.FieldByName("VALORFAIXA");
  if (valor.EhNulo() || valor.ComoDecimal().Sinal() <= 0) throw EnField("VALORFAIXA", kMsgValorFaixa);
  ChecarEventoAjuste();
}

// A band may start in the admission month, whatever the admission day.
void TnRuvDMFaixaRemun::ChecarCompetenciaAdmissao() {
  const TnField& inicial = nClientDataSet().FieldByName("COMPETINICIAL");
  if (inicial.EhNulo()) return;
  const TnValores admissao = EdFindValueDataSetLookup("CODIGOFUNCCONTR", "DATAADM");
  if (admissao.empty() || admissao.front().EhNulo()) return;
  if (admissao.front().ComoData().InicioDoMes() > inicial.ComoData())
    throw EnField("COMPETINICIAL", kMsgCompetInicialAntesAdmissao);
}

// The pay item as the process-wide cursor holds it; a code no pay item has
// is refused as well, also on an import that skips the lookup check.
void TnRuvDMFaixaRemun::ChecarEventoAjuste() {
  const TnField& campo = nClientDataSet().FieldByName("CODIGOEVENTO");
  if (campo.EhNulo()) return;
  const auto evento = TnSingletonCursorEvento::Buscar(campo.ComoInteger());
  if (!evento || !EhEventoAjusteValido(evento->tipo, evento->estrutura))
    throw EnField("CODIGOEVENTO", kMsgEventoInvalidoAjuste);
}

void TnRuvDMFaixaRemun::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

// An edited row is stamped as well: whoever saves it typed it.
void TnRuvDMFaixaRemun::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMFaixaRemun_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFaixaRemun>(corvane::kFatosFaixaRemun),
                                   fw::Classe<corvane::TnRuvDCFaixaRemun>(corvane::kFatosConsultaFaixaRemun));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaRemun_U
