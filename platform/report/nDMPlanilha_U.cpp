#include "nDMPlanilha_U.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"
#include "nPastaTrabalhoXlsx_U.h"

namespace report {

namespace {

constexpr const char* kMarcaContinuacao = "...";
constexpr const char* kTipoJSON = "application/json";
constexpr const char* kTipoXlsx = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
constexpr const char* kMsgCampoNaoExiste = "Campo não existe.";
constexpr const char* kNomeDataReferencia = "DataReferencia";

std::string EnderecoCelula(const TnPagina& pagina, int linha, int coluna) {
  return pagina.Nome() + "!" + LetrasDeColuna(coluna) + std::to_string(linha + 1);
}

}  // namespace

TnDMPlanilha::TnDMPlanilha() = default;
TnDMPlanilha::~TnDMPlanilha() = default;

// ---------------------------------------------------------------- the run

void TnDMPlanilha::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem(kParamArquivoPlanilha, "Arquivo da Planilha", {fw::TnTipoCampo::String, 255});
}

void TnDMPlanilha::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  if (!modeloRecebido_ && GetControlValues(kParamArquivoPlanilha).empty())
    throw fw::EnField(kParamArquivoPlanilha, "Informe o arquivo da planilha.");
}

void TnDMPlanilha::CarregarPasta(std::string_view textoJSON) {
  controle_.SetPasta(LerPastaJSON(textoJSON));
  paginaAtual_ = 0;
}

template <class F>
void TnDMPlanilha::ComTag(F&& passo) {
  controle_.SetTag(this);
  struct LimparTag {
    TnControlePasta& c;
    ~LimparTag() { c.SetTag(nullptr); }
  } limpar{controle_};
  passo();
}

void TnDMPlanilha::Executar() {
  TnDMPowerParam::Executar();
  if (modeloRecebido_) {
    CarregarPasta(*modeloRecebido_);
  } else {
    const std::string caminho = GetControlValues(kParamArquivoPlanilha);
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) throw fw::EnField(kParamArquivoPlanilha, "Arquivo não encontrado: " + caminho);
    CarregarPasta(std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()));
  }
  cancelado_ = false;
  FDataReferencia = LerDataReferencia();
  // The cell functions answer for the company the person selected, whatever a formula types.
  FCodigoEmpresa = fw::PegarEmpresaAtiva();
  ComTag([this] { ExecutarInterno(); });
  OferecerResultado();
  ListarCelulas();
}

void TnDMPlanilha::ExecutarInterno() { Recalcular(); }

fw::TnData TnDMPlanilha::LerDataReferencia() const {
  const auto local = FindDefinedNames(kNomeDataReferencia);
  if (!local) return fw::TnData::Hoje();
  const TnPagina& pagina = controle_.Pasta().Paginas().at(static_cast<std::size_t>(local->pagina));
  const TnCelula* c = pagina.Celula(local->inicio.linha, local->inicio.coluna);
  if (c && c->valor.tipo == TnTipoValorCelula::Numero) return fw::TnData::DeDias(static_cast<std::int32_t>(c->valor.numero));
  const std::string texto = GetStringValue(*local);
  if (const auto data = fw::TnData::Ler(texto)) return *data;
  throw std::runtime_error(std::string(kNomeDataReferencia) + ": data inválida: \"" + texto + "\"");
}

void TnDMPlanilha::OferecerResultado() {
  const std::string origem = modeloRecebido_ ? nomeModeloRecebido_ : GetControlValues(kParamArquivoPlanilha);
  std::string nome = std::filesystem::path(origem).stem().string();
  if (nome.empty()) nome = "planilha";
  fw::OferecerArquivo(nome + "-resultado.json", GravarPastaJSON(Pasta()), kTipoJSON);
  fw::OferecerArquivo(nome + "-resultado.xlsx", ExportarPastaXlsx(Pasta()), kTipoXlsx);
}

void TnDMPlanilha::ListarCelulas() {
  for (const TnPagina& p : Pasta().Paginas())
    for (const auto& [pos, celula] : p.Celulas()) {
      const std::string valor = celula.valor.Exibir();
      if (!valor.empty())
        MsgTree(fw::TnTipoMensagem::Informacao, EnderecoCelula(p, pos.first, pos.second) + " = " + valor);
    }
}

// ---------------------------------------------------------------- the web grid

void TnDMPlanilha::ReceberModelo(std::string_view textoJSON, std::string_view nome) {
  LerPastaJSON(textoJSON);  // refused here, before anything is kept
  modeloRecebido_ = std::string(textoJSON);
  nomeModeloRecebido_ = std::string(nome);
}

namespace {

const char* TipoDoValorJSON(TnTipoValorCelula tipo) {
  switch (tipo) {
    case TnTipoValorCelula::Numero: return "number";
    case TnTipoValorCelula::Texto: return "text";
    case TnTipoValorCelula::Logico: return "logical";
    case TnTipoValorCelula::Erro: return "error";
    case TnTipoValorCelula::Vazio: break;
  }
  return "empty";
}

nlohmann::json MedidasJSON(const std::map<int, double>& medidas, bool colunas) {
  nlohmann::json m = nlohmann::json::object();
  for (const auto& [i, v] : medidas) m[colunas ? LetrasDeColuna(i) : std::to_string(i + 1)] = v;
  return m;
}

}  // namespace

std::string TnDMPlanilha::PastaExibidaJSON() const {
  using nlohmann::json;
  json paginas = json::array();
  for (const TnPagina& p : controle_.Pasta().Paginas()) {
    json celulas = json::object();
    for (const auto& [pos, c] : p.Celulas())
      celulas[LetrasDeColuna(pos.second) + std::to_string(pos.first + 1)] = {
          {"text", c.texto}, {"value", c.valor.Exibir()}, {"kind", TipoDoValorJSON(c.valor.tipo)}};
    paginas.push_back({{"name", p.Nome()},
                       {"cells", std::move(celulas)},
                       {"heights", MedidasJSON(p.Alturas(), false)},
                       {"widths", MedidasJSON(p.Larguras(), true)}});
  }
  json nomes = json::array();
  for (const auto& [nome, local] : controle_.Pasta().Nomes()) nomes.push_back({{"name", nome}, {"place", local}});
  return json{{"pages", std::move(paginas)}, {"names", std::move(nomes)}, {"active", controle_.Pasta().Ativa()}}
      .dump();
}

void TnDMPlanilha::EditarCelula(int pagina, std::string_view endereco, std::string_view texto) {
  auto& paginas = Pasta().Paginas();
  if (pagina < 0 || pagina >= static_cast<int>(paginas.size()))
    throw std::invalid_argument("A planilha não tem a página " + std::to_string(pagina));
  const auto ref = LerReferencia(endereco);
  if (!ref || ref->linhaAbsoluta || ref->colunaAbsoluta)
    throw std::invalid_argument("Endereço de célula inválido: " + std::string(endereco));
  paginas[static_cast<std::size_t>(pagina)].DefinirTexto(ref->linha, ref->coluna, std::string(texto));
  ComTag([this] { Recalcular(); });
}

// ---------------------------------------------------------------- the workbook

TnLocalNome TnDMPlanilha::GetDefinedNames(std::string_view nome) const {
  auto local = FindDefinedNames(nome);
  if (!local) throw std::runtime_error("Nome definido não encontrado na planilha: " + std::string(nome));
  return *local;
}

std::optional<TnLocalNome> TnDMPlanilha::FindDefinedNames(std::string_view nome) const {
  return controle_.Pasta().AcharNome(nome);
}

std::string TnDMPlanilha::GetStringValue(const TnLocalNome& local) const {
  const TnPagina& pagina = controle_.Pasta().Paginas().at(static_cast<std::size_t>(local.pagina));
  const TnCelula* c = pagina.Celula(local.inicio.linha, local.inicio.coluna);
  return c ? c->valor.Exibir() : std::string();
}

TnPagina& TnDMPlanilha::LayoutAsTable() {
  if (Pasta().Paginas().empty()) throw std::runtime_error("A planilha não tem páginas");
  return Pasta().Paginas().front();
}

TnPagina& TnDMPlanilha::DestinoAsTable() {
  if (paginaAtual_ < 0 || paginaAtual_ >= static_cast<int>(Pasta().Paginas().size())) return LayoutAsTable();
  return Pasta().Paginas()[static_cast<std::size_t>(paginaAtual_)];
}

// ---------------------------------------------------------------- the steps

void TnDMPlanilha::IniciarQuebra() {
  FColunaReplicacao = -1;
  FContadorExclusao = 0;
  clipboard_.str({});
  clipboard_.clear();
}

void TnDMPlanilha::CopiarLinhasOrigemParaDestino() {
  TnPagina& destino = DestinoAsTable();
  const TnPagina& origem = LayoutAsTable();
  if (&destino == &origem) return;
  for (const auto& [linha, altura] : origem.Alturas()) destino.Alturas()[linha] = altura;
}

void TnDMPlanilha::SincronizarColunasOrigemDestino() {
  TnPagina& destino = DestinoAsTable();
  const TnPagina& origem = LayoutAsTable();
  if (&destino == &origem) return;
  destino.Larguras() = origem.Larguras();
}

int TnDMPlanilha::InicioProximaReplicacao(int linha) const {
  const TnPagina& pagina = const_cast<TnDMPlanilha*>(this)->DestinoAsTable();
  if (FColunaReplicacao < 0) return linha;
  int ultima = linha;
  while (pagina.Texto(ultima + 1, FColunaReplicacao) == kMarcaContinuacao) ++ultima;
  return ultima;
}

void TnDMPlanilha::SpreadSheetDataToClipboardData(const TnPagina& pagina, const TnAreaLinhas& area) {
  clipboard_.str({});
  clipboard_.clear();
  pagina.CopiarLinhas(area.primeira, area.ultima, clipboard_);
}

void TnDMPlanilha::ClipboardDataToSpreadSheet(TnPagina& pagina, int linha) {
  clipboard_.clear();
  clipboard_.seekg(0);
  pagina.ColarLinhas(clipboard_, linha);
}

TnMotorFormulas& TnDMPlanilha::Motor() {
  if (!motor_) motor_ = std::make_unique<TnMotorFormulas>();
  return *motor_;
}

void TnDMPlanilha::Recalcular() { Motor().Recalcular(controle_); }

void TnDMPlanilha::TirarFormulas() { DestinoAsTable().TirarFormulas(); }

// ---------------------------------------------------------------- cell functions

void TnDMPlanilha::EmpresaFuncao(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros) {
  const std::string campo = ParametroTexto(parametros, 0);
  const fw::TnTabelaDef* empresa = fw::TnDicionario::Instancia()->Tabela("EMPRESA");
  const fw::TnColunaDef* coluna = empresa ? empresa->Coluna(campo) : nullptr;
  if (!coluna) {
    resultado.AdicionarTexto(kMsgCampoNaoExiste);
    return;
  }
  // The column comes from the dictionary, never from the formula's text.
  const fw::TnValor valor = fw::PegarValorCampo("EMPRESA", coluna->nome, "CODIGOEMPRESA = :C", {{"C", FCodigoEmpresa}});
  resultado.AdicionarTexto(valor.EhNulo() ? std::string() : valor.ComoString());
}

void TnDMPlanilha::PaginaFuncao(TnResultadoFormula& resultado, const TnParametrosFuncao&) {
  resultado.AdicionarTexto(DestinoAsTable().Nome());
}

// ---------------------------------------------------------------- finding the module

TnDMPlanilha* PegarDM(const TnResultadoFormula& resultado) {
  try {
    TnPagina& pagina = resultado.Pagina();
    TnControlePasta& controle = resultado.ControleDe(pagina);
    fw::TnDM* tag = controle.Tag();
    if (!tag) return nullptr;
    auto* dm = dynamic_cast<TnDMPlanilha*>(tag);
    if (!dm) throw std::runtime_error("o módulo da planilha não é uma planilha: " + tag->NomeClasse());
    return dm;
  } catch (const std::exception& erro) {
    throw std::runtime_error(std::string(erro.what()) + "PegarDM");
  }
}

// ---------------------------------------------------------------- the spreadsheet entry

namespace {

struct TnClassesPlanilha {
  std::mutex trava;
  std::map<std::string, int, std::less<>> modos;
};

TnClassesPlanilha& ClassesPlanilha() {
  static TnClassesPlanilha classes;
  return classes;
}

}  // namespace

void SetActionPowerInfo(std::string_view classe, int modo) {
  TnClassesPlanilha& c = ClassesPlanilha();
  std::lock_guard<std::mutex> trava(c.trava);
  c.modos[std::string(classe)] = modo;
}

int ModoActionPowerInfo(std::string_view classe) {
  TnClassesPlanilha& c = ClassesPlanilha();
  std::lock_guard<std::mutex> trava(c.trava);
  auto it = c.modos.find(classe);
  return it == c.modos.end() ? 0 : it->second;
}

int ModoPlanilhaDoHost() { return fw::EhHttpExe() && fw::GetHabilitarCompartilharModulo() ? 2 : 1; }

}  // namespace report

namespace nDMPlanilha_U {
namespace {
void EntregarClasse() { report::SetActionPowerInfo("TnDMPlanilha", report::ModoPlanilhaDoHost()); }
// No menu action: any signed-in user opens it by name.
constexpr fw::TnFatosClasse kFatosPlanilha{.abertaATodos = true};
const fw::TnUnidadeModulo kUnidade({.aoIniciar = EntregarClasse}, fw::Classe<report::TnDMPlanilha>(kFatosPlanilha));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDMPlanilha_U
