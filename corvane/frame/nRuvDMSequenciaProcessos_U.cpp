#include "nRuvDMSequenciaProcessos_U.h"

#include <cctype>
#include <stdexcept>

#include "nCategoriasMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "nRuvExecutorSequenciaProcessos_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLSequencias = "SELECT T.* FROM SEQUENCIAPROCESSOS T ORDER BY T.CODIGOSEQUENCIA";
constexpr int kImagemActionSequencia = 273;

// The host's identifier rule: letters, digits and '_' only.
std::string PegarValidIdent(std::string nome) {
  for (char& c : nome)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
  return nome;
}

std::string CaptionSequencia(int codigo, const std::string& nome) { return std::to_string(codigo) + " - " + nome; }

}  // namespace

std::string FiltroPermissao(TnPermissao permissao) {
  switch (permissao) {
    case TnPermissao::ntpProcesso:
      return "TIPO = 'Processo'";
    case TnPermissao::ntpRelatorio:
      return "TIPO = 'Relatório'";
    case TnPermissao::ntpAmbos:
      break;
  }
  return {};
}

std::string NomeActionSequencia(int codigoSequencia) {
  return PegarValidIdent("actTnRuvDMSequenciaProcessos" + std::to_string(codigoSequencia));
}

void ExecutarSequenciaSelecionada(int codigoSequencia) {
  const std::optional<int> empresa = EmpresaDaSelecao();
  if (!empresa) throw std::runtime_error("Selecione a empresa antes de executar a sequência de processos");
  TnRuvExecutorSequenciaProcessos executor(*empresa, CompetenciaDaSelecao());
  const TnResultadoSequencia resultado = executor.Executar(codigoSequencia);
  if (!resultado.sucesso) throw std::runtime_error(resultado.mensagem);
}

TnAction& PublicarActionSequencia(TnActionList& lista, int codigoSequencia, const std::string& nome) {
  const std::string nomeAction = NomeActionSequencia(codigoSequencia);
  TnAction* action = lista.FindAction(nomeAction);
  if (!action) {
    action = &lista.Adicionar(nomeAction)
                  .SetCategoria(std::string(menu::kSequencia.caminho))
                  .SetTag(kTipoActionSequencia)
                  .SetOrdem(codigoSequencia)
                  .SetImageIndex(kImagemActionSequencia)
                  .SetOnExecute([codigoSequencia](TnAction&) { ExecutarSequenciaSelecionada(codigoSequencia); });
  }
  action->SetCaption(CaptionSequencia(codigoSequencia, nome)).SetEnabled(true).SetVisible(true);
  return *action;
}

void RetirarActionSequencia(TnActionList& lista, int codigoSequencia) {
  if (TnAction* action = lista.FindAction(NomeActionSequencia(codigoSequencia)))
    action->SetEnabled(false).SetVisible(false);
}

void PublicarSequenciasGravadas(TnActionList& lista) {
  auto r = ExecutarSQL(kSQLSequencias);
  for (; !r->Eof(); r->Next())
    PublicarActionSequencia(lista, r->FieldByName("CODIGOSEQUENCIA").ComoInteger(),
                            r->FieldByName("NOMESEQUENCIA").ComoString());
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr std::string_view kCaptionSequencias = "Sequência de Processos";
constexpr TnFatosClasse kFatosSequencias{.categoria = menu::kSequencia,
                                         .caption = kCaptionSequencias,
                                         .imageIndex = 124,
                                         .tabela = "SEQUENCIAPROCESSOS",
                                         .sql = kSQLSequencias};
constexpr TnFatosClasse kFatosConsultaSequencias =
    ConsultaDe(kFatosSequencias, {.categoria = menu::kConsultaSequencia,
                                  .caption = kCaptionSequencias,
                                  .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- registry

void TnRuvDMSequenciaProcessos::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe(
      {"TnRuvDMSequenciaProcessosDet", "CODIGOSEQUENCIA", "CODIGOSEQUENCIA", "", "Sequência de Processos Detalhe"});
  PublicarCarregadas();
}

namespace {
constexpr const char* kOpcaoFiltro = "FiltroProcessos";
const TnNomesValores& ValoresFiltro() {
  static const TnNomesValores valores = TnNomesValores::Ler("Ambos=0;Processos=1;Relatórios=2");
  return valores;
}
}  // namespace

std::vector<TnOpcaoModulo> TnRuvDMSequenciaProcessos::OpcoesModulo() const {
  return {{.nome = kOpcaoFiltro,
           .legenda = "Filtro Processos/Relatórios",
           .hint = "Informe se deseja filtrar por Processos, Relatórios ou Ambos",
           .valores = ValoresFiltro(),
           .valor = std::to_string(static_cast<int>(filtro_))}};
}

void TnRuvDMSequenciaProcessos::DefinirOpcaoModulo(std::string_view nome, std::string_view valor) {
  if (!IguaisSemCaixa(nome, kOpcaoFiltro)) throw std::invalid_argument("Opção desconhecida: " + std::string(nome));
  if (!ValoresFiltro().ContemValor(valor))
    throw std::invalid_argument("Valor inválido para Filtro Processos/Relatórios: " + std::string(valor));
  filtro_ = static_cast<TnPermissao>(std::stoi(std::string(valor)));
}

void TnRuvDMSequenciaProcessos::PublicarCarregadas() {
  const TnClientDataSet& ds = nClientDataSet();
  const int codigo = ds.FieldByName("CODIGOSEQUENCIA").Indice();
  const int nome = ds.FieldByName("NOMESEQUENCIA").Indice();
  TnActionList& lista = ActionsDoContexto(Contexto());
  for (int i = 0; i < ds.RecordCount(); ++i)
    PublicarActionSequencia(lista, ds.Valor(i, codigo).ComoInteger(), ds.Valor(i, nome).ComoString());
}

void TnRuvDMSequenciaProcessos::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  const TnClientDataSet& ds = nClientDataSet();
  PublicarActionSequencia(ActionsDoContexto(Contexto()), ds.FieldByName("CODIGOSEQUENCIA").ComoInteger(),
                          ds.FieldByName("NOMESEQUENCIA").ComoString());
}

void TnRuvDMSequenciaProcessos::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  RetirarActionSequencia(ActionsDoContexto(Contexto()), nClientDataSet().FieldByName("CODIGOSEQUENCIA").ComoInteger());
  if (auto* eventos = Contexto().ServicoSeExiste<TnEventosSequenciaProcesso>())
    if (eventos->OnRuvSequenciaProcesso) eventos->OnRuvSequenciaProcesso(*this);
}

// A sequence goes with its steps and its run log.
void TnRuvDMSequenciaProcessos::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                   bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  const TnParametros codigo{{"C", PegarValorDelta(delta, "CODIGOSEQUENCIA")}};
  ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSDET WHERE CODIGOSEQUENCIA = :C", codigo);
  ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSEXEC WHERE CODIGOSEQUENCIA = :C", codigo);
}

}  // namespace corvane

namespace nRuvDMSequenciaProcessos_U {

namespace {

constexpr const char* kHookSequencias = "SequenciasGravadas";

// A user's menu carries the saved sequences of the database it works on.
void PublicarAoMontar(fw::TnActionList& lista, fw::TnContextoHost& contexto) {
  if (!contexto.TemConexao() || !fw::ModulosAtendem({fw::kModuloFolha}, fw::ModosHost(contexto).modulos)) return;
  corvane::PublicarSequenciasGravadas(lista);
}

void RegistrarPublicacao() { fw::RegistrarAoMontarActions(kHookSequencias, PublicarAoMontar); }
void RemoverPublicacao() { fw::DesregistrarAoMontarActions(kHookSequencias); }

const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarPublicacao, .aoFinalizar = RemoverPublicacao},
                                   fw::Classe<corvane::TnRuvDMSequenciaProcessos>(corvane::kFatosSequencias),
                                   fw::Classe<corvane::TnRuvDCSequenciaProcessos>(corvane::kFatosConsultaSequencias));

}  // namespace

FW_ROTINAS_UNIDADE(kUnidade)

}  // namespace nRuvDMSequenciaProcessos_U
