#include "nRuvDMSindNormativo_U.h"

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMSindicato_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nDissidioNormativo_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr const char* kClasseCabecalho = "TnRuvDMSindNormativo";
constexpr const char* kClasseDetalheSindNormativo = "TnRuvDMNormativoDet";
constexpr const char* kProcessoDuplicar = "TnRuvDPDuplicarSalarioNormativo";
constexpr const char* kChaveCabecalho = "CODIGOSINDDISSIDIO;CODIGOSIND;DATAINICIAL";

constexpr const char* kTextoSindNormativo03 =
    "SELECT T.* FROM SINDNORMATIVO T WHERE T.CODIGOSINDDISSIDIO = :PCODIGOSINDDISSIDIO "
    "AND T.CODIGOSIND = :PCODIGOSIND AND T.DATAINICIAL = :PDATAINICIAL";

// The detail columns each criterion shows.
struct TnColunasCriterio {
  const char* criterio;
  const char* colunas[2];
};
constexpr TnColunasCriterio kColunasCriterio[] = {
    {"CARGOFUNCAO", {"CODIGOCARGO", "DESCRCARGO"}}, {"IDADE", {"ANOS", "SINALANOS"}},
    {"TEMPOSERVICO", {"MESES", "SINALMESES"}},      {"ESCALA", {"CODIGOESCALA", "DESCRESCALA"}},
    {"CATEGORIA", {"CATEGORIA", nullptr}}};

bool MesmoValor(const TnField& campo, const TnValor& valor) {
  if (campo.EhNulo() || valor.EhNulo()) return false;
  if (campo.Valor().Tipo() == TnTipoCampo::Date) return campo.ComoData() == valor.ComoData();
  return campo.ComoInt64() == valor.ComoInt64();
}

// The header row of the key being shown or typed in an open header module.
const TnRuvDMSindNormativo* CabecalhoAberto(const TnValor& dissidio, const TnValor& sindicato,
                                            const TnValor& dataInicial) {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  if (!contexto) return nullptr;
  for (TnDM* dm : InstanciasDM(*contexto).InstanciasAbertas()) {
    const auto* cabecalho = dynamic_cast<const TnRuvDMSindNormativo*>(dm);
    if (!cabecalho) continue;
    const TnClientDataSet& ds = cabecalho->nClientDataSet();
    if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) continue;
    if (MesmoValor(ds.FieldByName("CODIGOSINDDISSIDIO"), dissidio) &&
        MesmoValor(ds.FieldByName("CODIGOSIND"), sindicato) && MesmoValor(ds.FieldByName("DATAINICIAL"), dataInicial))
      return cabecalho;
  }
  return nullptr;
}

TnValor OcultarCamposNormativo(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (args.size() < 4 || !ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor(false);
  const TnValor dissidio(ArgTemValor(args, 2) ? ArgInteiro(args, 2) : std::int64_t{0});
  return TnValor(CriterioDoNormativo(dissidio, TnValor(ArgInteiro(args, 0)), TnValor(ArgData(args, 1)),
                                     ApararEspacos(ArgTexto(args, 3))));
}

TnValor ArgumentoJSON(const nlohmann::json& j, const char* nome, bool data) {
  if (!j.is_object() || !j.contains(nome) || j[nome].is_null()) return {};
  const nlohmann::json& v = j[nome];
  if (data) {
    const std::string texto = v.get<std::string>();
    const auto d = TnData::Ler(texto);
    return d ? TnValor(*d) : TnValor();
  }
  return TnValor(v.is_string() ? std::stoll(v.get<std::string>()) : v.get<std::int64_t>());
}

std::string GetValoresCamposCloudAjax(TnDM&, std::string_view argumentos) {
  const nlohmann::json j = nlohmann::json::parse(argumentos.empty() ? std::string_view("{}") : argumentos);
  return ValoresCamposNormativoJSON(ArgumentoJSON(j, "ACodigoSindDissidio", false),
                                    ArgumentoJSON(j, "ACodigoSind", false), ArgumentoJSON(j, "ADataInicial", true));
}

}  // namespace

bool CriterioDoNormativo(const TnValor& dissidio, const TnValor& sindicato, const TnValor& dataInicial,
                         std::string_view criterio) {
  if (const TnRuvDMSindNormativo* aberto = CabecalhoAberto(dissidio, sindicato, dataInicial))
    return aberto->ConsideraCriterio(criterio);
  bool conhecido = false;
  for (const char* c : kCriteriosNormativo) conhecido = conhecido || IguaisSemCaixa(c, criterio);
  if (!conhecido) return false;
  const TnValor valor = PegarValorCampo("SINDNORMATIVO", EmMaiusculas(criterio),
                                        "CODIGOSINDDISSIDIO = :D AND CODIGOSIND = :S AND DATAINICIAL = :I",
                                        {{"D", dissidio}, {"S", sindicato}, {"I", dataInicial}});
  return !valor.EhNulo() && valor.ComoString() == "1";
}

std::string ValoresCamposNormativoJSON(const TnValor& dissidio, const TnValor& sindicato, const TnValor& dataInicial) {
  auto ds = ExecutarSQL(kSQLSindNormativo03,
                        {{"PCODIGOSINDDISSIDIO", dissidio}, {"PCODIGOSIND", sindicato}, {"PDATAINICIAL", dataInicial}});
  const bool tem = !ds->IsEmpty();
  auto texto = [&](const char* campo, const char* semLinha) {
    if (!tem || ds->FieldByName(campo).EhNulo()) return std::string(semLinha);
    return ds->FieldByName(campo).ComoString();
  };
  nlohmann::json r;
  r["NormatBasico"] = tem ? ds->FieldByName("NORMATBASICO").ComoDecimal().Arredondar(2).ParaTexto() : "0";
  r["HoraMensal"] = texto("HORAMENSAL", "0");
  r["HoraHorista"] = texto("HORAHORISTA", "0");
  r["TempoServico"] = texto("TEMPOSERVICO", "");
  r["Idade"] = texto("IDADE", "");
  r["CargoFuncao"] = texto("CARGOFUNCAO", "");
  r["Categoria"] = texto("CATEGORIA", "");
  r["Escala"] = texto("ESCALA", "");
  return r.dump();
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosSindNormativo{
    .categoria = menu::kSindicatos,
    .caption = "Normativos",
    .ordem = 30,
    .tabela = "SINDNORMATIVO",
    .sql = "SELECT T.* FROM SINDNORMATIVO T ORDER BY T.CODIGOSINDDISSIDIO, T.CODIGOSIND, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaSindNormativo = ConsultaDe(
    kFatosSindNormativo,
    {.categoria = menu::kAreaCadastroDissidio,
     .caption = "Consulta do Normativo",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOSINDDISSIDIO, T.CODIGOSIND, S.NOMESIND, T.DATAINICIAL, T.DATAEFEITO, T.NORMATBASICO, "
            "T.TEMPOSERVICO, T.IDADE, T.CARGOFUNCAO, T.CATEGORIA, T.ESCALA FROM SINDNORMATIVO T "
            "JOIN SINDICATO S ON S.CODIGOSIND = T.CODIGOSIND ORDER BY T.CODIGOSIND, T.DATAINICIAL"});
constexpr TnFatosClasse kFatosNormativoDet{
    .categoria = menu::kAreaDissidioCadastro,
    .caption = "Cadastro de Detalhes do Salário Normativo",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMSindNormativo",
    .tabela = "NORMATIVODET",
    .sql = "SELECT T.* FROM NORMATIVODET T ORDER BY T.CODIGOSINDDISSIDIO, T.CODIGOSIND, T.DATAINICIAL, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaNormativoDet =
    ConsultaDe(kFatosNormativoDet, {.categoria = menu::kAreaCadastroDissidio,
                                    .caption = "Consulta de Detalhes do Salário Normativo",
                                    .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- header

void TnRuvDMSindNormativo::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({kClasseDetalheSindNormativo, kChaveCabecalho, kChaveCabecalho, "", "Detalhes Salário Normativo"});
  duplicar_ = &CriarBotaoDuplicarTabela(*this, kProcessoDuplicar, [this] {
    const TnClientDataSet& ds = nClientDataSet();
    return std::vector<std::pair<std::string, TnValor>>{
        {"pCodigoSind", TnValor(ds.FieldByName("CODIGOSIND").ComoString())},
        {"pDataInicialOrigem", ds.FieldByName("DATAINICIAL").Valor()}};
  });
}

void TnRuvDMSindNormativo::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AplicarColunasDetalhe();
}

void TnRuvDMSindNormativo::AtualizarAcoesModulo() {
  TnDMClientDataSet::AtualizarAcoesModulo();
  // Inside the wizard the table being registered is not copied from another.
  if (duplicar_) duplicar_->SetEnabled(nFindClass(kProcessoDuplicar) != nullptr && !NoAssistente());
}

bool TnRuvDMSindNormativo::ConsideraCriterio(std::string_view criterio) const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) return false;
  const TnField* campo = ds.FindField(criterio);
  return campo && !campo->EhNulo() && campo->ComoString() == "1";
}

bool TnRuvDMSindNormativo::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (IguaisSemCaixa(info.classe, kClasseDetalheSindNormativo) && !DetalheMostrado()) return false;
  return TnDMClientDataSet::DetalheVisivel(info);
}

void TnRuvDMSindNormativo::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  bool criterio = campo == nullptr;
  for (const char* c : kCriteriosNormativo) criterio = criterio || IguaisSemCaixa(campo->Nome(), c);
  if (criterio && DetalheMostrado()) AplicarColunasDetalhe();
}

bool TnRuvDMSindNormativo::DetalheMostrado() const {
  for (const char* c : kCriteriosNormativo)
    if (ConsideraCriterio(c)) return true;
  return false;
}

void TnRuvDMSindNormativo::AplicarColunasDetalhe() {
  for (TnDMClientDataSet* d : Detalhes())
    if (auto* detalhe = dynamic_cast<TnRuvDMNormativoDet*>(d)) detalhe->AplicarColunas(*this);
}

void TnRuvDMSindNormativo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  for (const char* c : kCriteriosNormativo)
    if (IguaisSemCaixa(campo.Nome(), c)) ChecarConfigurarCampo(campo);
}

void TnRuvDMSindNormativo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

void TnRuvDMSindNormativo::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& efeito = ds.FieldByName("DATAEFEITO");
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  if (!efeito.EhNulo() && !inicial.EhNulo() && efeito.ComoData() > inicial.ComoData())
    throw EnField("DATAEFEITO", kMsgDataEfeitoMaior);
  if (NoAssistente() && ds.EmEdicao() && ds.FieldByName("CODIGOSINDDISSIDIO").ComoString() == "0")
    throw EDatabaseError(kMsgDissidioInvalido);
}

// ---------------------------------------------------------------- wizard page

void TnRuvDMSindNormativo::SetWizardControl(IWizardControl* controle) {
  wizard_ = controle;
  AtualizarAcoesModulo();
}

std::int64_t TnRuvDMSindNormativo::DissidioDoAssistente() const {
  if (!wizard_ || !wizard_->TemValor("CODIGOSINDDISSIDIO")) return 0;
  const std::string texto(ApararEspacos(wizard_->GetValor("CODIGOSINDDISSIDIO")));
  try {
    std::size_t usados = 0;
    const long long codigo = std::stoll(texto, &usados);
    return usados == texto.size() ? codigo : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

void TnRuvDMSindNormativo::FiltrarDissidio(std::int64_t codigo) {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsBrowse || codigo < 0 || EhHttpExe()) return;
  ds.SetFilter("CODIGOSINDDISSIDIO = " + std::to_string(codigo));
  ds.SetFiltered(true);
}

// The page shows the agreement's rows; an agreement without rows gets them
// from its union's table once, and an agreement that does not exist none.
void TnRuvDMSindNormativo::Show() {
  const std::int64_t codigo = DissidioDoAssistente();
  FiltrarDissidio(codigo);
  if (!nClientDataSet().IsEmpty() || codigo <= 0) return;
  auto dissidio = ExecutarSQL("SELECT * FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = :C", {{"C", codigo}});
  if (dissidio->IsEmpty()) return;
  InserirNormativoDissidio(Contexto().Conexao(), codigo, dissidio->FieldByName("CODIGOSINDICATO").ComoInteger(),
                           dissidio->FieldByName("DATAALTERACAO").ComoData(),
                           dissidio->FieldByName("DATABASECALC").ComoData(),
                           dissidio->FieldByName("PERCAJUSTESAL").ComoDecimal());
  Refresh();
  FiltrarDissidio(codigo);
}

void TnRuvDCSindNormativo::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("NOMESIND").SetDisplayLabel("Nome");
  nClientDataSet().AddIndex("Nome", "NOMESIND;DATAINICIAL");
}

// ---------------------------------------------------------------- detail rows

void TnRuvDMNormativoDet::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

// Each header row read brings its criteria's columns.
void TnRuvDMNormativoDet::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  if (const auto* cabecalho = dynamic_cast<const TnRuvDMSindNormativo*>(DmMaster())) AplicarColunas(*cabecalho);
}

void TnRuvDMNormativoDet::AplicarColunas(const TnRuvDMSindNormativo& cabecalho) {
  for (const TnColunasCriterio& c : kColunasCriterio) {
    const bool visivel = cabecalho.ConsideraCriterio(c.criterio);
    for (const char* coluna : c.colunas)
      if (coluna && nClientDataSet().FindField(coluna)) EdVisibleField(coluna, visivel);
  }
}

}  // namespace corvane

namespace nRuvDMSindNormativo_U {
namespace {
void RegistrarFuncoes() {
  fw::FieldExpressionFunctions().RegisterFunction("OCULTARCAMPOSNORMATIVO", corvane::OcultarCamposNormativo);
  fw::RegistrarMetodoCloud(corvane::kClasseCabecalho, "GetValoresCamposCloudAjax", fw::TnEfeitoMetodo::Le, corvane::GetValoresCamposCloudAjax);
}
void RemoverMetodos() { fw::DesregistrarMetodoCloud(corvane::kClasseCabecalho, "GetValoresCamposCloudAjax"); }
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLSindNormativo03, corvane::kTextoSindNormativo03}},
     .aoIniciar = RegistrarFuncoes,
     .aoFinalizar = RemoverMetodos},
    fw::Classe<corvane::TnRuvDMSindNormativo>(corvane::kFatosSindNormativo),
    fw::Classe<corvane::TnRuvDCSindNormativo>(corvane::kFatosConsultaSindNormativo),
    fw::Classe<corvane::TnRuvDMNormativoDet>(corvane::kFatosNormativoDet),
    fw::Classe<corvane::TnRuvDCNormativoDet>(corvane::kFatosConsultaNormativoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindNormativo_U
