#include "nRuvDCFuncLocalOutraEmp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCDSDataInicial_U.h"
#include "nRuvDMFuncLocalOutraEmp_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosConsultaFuncLocalOutraEmp{
    .categoria = menu::kConsultaHistoricos,
    .caption = "Transferência de Funcionário Outra Empresa",
    .ordem = 70,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCLOCALOUTRAEMP",
    .sql = "SELECT T_T.* FROM FUNCLOCALOUTRAEMP T_T ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.DATATRANSF"};

constexpr const char* kParametroData = "DataTransf_MAIORIGUAL";
constexpr const char* kCamposTomadorVisiveis[] = {"DATAFINAL", "CODIGOOUTEMP", "INSCRFEDERAL"};

std::string Qualificado(const std::string& alias, const char* coluna) {
  return alias.empty() ? std::string(coluna) : alias + "." + coluna;
}

}  // namespace

std::optional<std::string> TnRuvDCFuncLocalOutraEmp::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                    const std::string& alias) {
  if (auto rescisao = CondicaoSelecaoRescisao(nome, "FUNCLOCAL", alias)) return rescisao;
  if (!IguaisSemCaixa(nome.campo, "DataTransf") || nome.operador != ">=")
    return TnDMConsulta::CondicaoSelecao(nome, alias);
  const std::optional<std::string> vigencia = CondicaoSelecaoVigencia(nome, "FUNCLOCAL", alias);
  if (!vigencia) return TnDMConsulta::CondicaoSelecao(nome, alias);
  const std::string estab = Qualificado(alias, "CODIGOESTAB"), fim = Qualificado(alias, "DATAFINAL");
  return "((" + estab + " IS NOT NULL AND " + *vigencia + ") OR (" + estab + " IS NULL AND (" + fim + ">=:" +
         nome.nome + " OR " + fim + " IS NULL)))";
}

// The selection publishes texts; the view's columns are dates.
void TnRuvDCFuncLocalOutraEmp::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  TiparDatasSelecaoRescisao(parametros);
  const TnParametro* data = parametros.Procurar(kParametroData);
  if (!data || data->valor.EhNulo() || data->valor.Tipo() != TnTipoCampo::String) return;
  const auto lida = TnData::LerBR(ApararEspacos(data->valor.ComoString()));
  if (!lida) throw EDatabaseError("Data inválida na seleção " + std::string(kParametroData) + ": " +
                                  data->valor.ComoString());
  parametros.Adicionar(kParametroData, TnValor(*lida));
}

void TnRuvDCFuncLocalOutraEmp::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  nClientDataSet().AddIndex("Nome / Transferência", "CODIGOEMPRESA;NOMEFUNC;DATATRANSF");
  const bool rateio = UtilizaRateio();
  for (const char* c : kCamposTomadorVisiveis) EdVisibleField(c, rateio);
  filtroInicial_ = nClientDataSet().FiltroModulo();
  if (!rateio || botaoLocais_) return;
  botaoLocais_ = &CriarToolButton(ActionsDataSet(), "Localis", "Localis",
                                  {.imageIndex = 77,
                                   .hint = "Exibir somente Locais",
                                   .alternavel = true,
                                   .onExecute = [this](TnAction& a) { Filtrar(a, botaoTomadores_, kFiltroSoLocais); }});
  botaoTomadores_ =
      &CriarToolButton(ActionsDataSet(), "Tomadores", "Tomadores",
                       {.imageIndex = 97,
                        .hint = "Exibir somente Tomadores de Serviço",
                        .alternavel = true,
                        .onExecute = [this](TnAction& a) { Filtrar(a, botaoLocais_, kFiltroSoTomadores); }});
}

// Pressing one button releases the other: the grid shows what the one down
// asks for within its initial filter, or everything again once released.
void TnRuvDCFuncLocalOutraEmp::Filtrar(TnAction& pressionado, TnAction* outro, const char* condicao) {
  if (outro) outro->SetChecked(false);
  std::string filtro = filtroInicial_;
  if (pressionado.Checked()) filtro = filtro.empty() ? std::string(condicao) : filtro + " and " + condicao;
  nClientDataSet().SetFiltroModulo(filtro);
}

void TnRuvDCFuncLocalOutraEmp::SincroInserirOuAlterar(const TnClientDataSet& origem, const TnDMClientDataSet* dono) {
  if (!dynamic_cast<const TnRuvDMFuncLocalOutraEmp*>(dono)) {
    TnDMConsulta::SincroInserirOuAlterar(origem, dono);
    return;
  }
  const TnClientDataSet& grade = nClientDataSet();
  TnClientDataSet linha;
  for (int i = 0; i < grade.FieldCount(); ++i)
    if (!grade.Fields(i).Calculado()) linha.AdicionarCampo(grade.Fields(i).Nome(), grade.Fields(i).Tipo());
  linha.CreateDataSet();
  linha.Append();
  auto copiar = [&](const char* para, const char* de) {
    const TnField* o = origem.FindField(de);
    TnField* d = linha.FindField(para);
    if (o && d && !o->EhNulo()) d->DefinirValor(o->Valor());
  };
  for (const char* c : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "DATATRANSF", "CLASSIFORGAN",
                        "CODIGOOUTEMP", "DATAFINAL", "INDICATADM", "TIPOADM"})
    copiar(c, c);
  // The taker's motive where the row has no workplace motive.
  const TnField* motivo = origem.FindField("CODIGOMOTIVO");
  copiar("CODIGOMOTIVO", motivo && !motivo->EhNulo() ? "CODIGOMOTIVO" : "CODIGOMOTIVOOUTRAEMP");
  const TnValor empresa = origem.FieldByName("CODIGOEMPRESA").Valor();
  if (TnField* nome = linha.FindField("NOMEFUNC"))
    nome->DefinirValor(PegarValorCampo("FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA",
                                       "P.NOMEFUNC", "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
                                       {{"E", empresa}, {"C", origem.FieldByName("CODIGOFUNCCONTR").Valor()}}));
  const TnField* outra = origem.FindField("CODIGOOUTEMP");
  if (TnField* inscricao = linha.FindField("INSCRFEDERAL"); inscricao && outra && !outra->EhNulo())
    inscricao->DefinirValor(
        PegarValorCampo("OUTRAEMPRESA", "INSCRFEDERAL", "CODIGOOUTEMP = :O", {{"O", outra->Valor()}}));
  linha.Post();
  TnDMConsulta::SincroInserirOuAlterar(linha, dono);
}

void TnRuvDCFuncLocalOutraEmp::SincroDeletar(const std::string& campos, const TnValores& valores) {
  try {
    TnDMConsulta::SincroDeletar(campos, valores);
  } catch (const std::exception& e) {
    nShowMessage(std::string("TnDMClientDataSet.SincroDeletar\r\n") + e.what());
  }
}

}  // namespace corvane

namespace nRuvDCFuncLocalOutraEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncLocalOutraEmp>(
                                           corvane::kFatosConsultaFuncLocalOutraEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncLocalOutraEmp_U
