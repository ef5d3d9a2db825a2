#include "nRuvDMSequenciaProcessos_U.h"

#include <cctype>
#include <stdexcept>

#include "nContextoHost_U.h"
#include "nFieldDefinicao_U.h"
#include "nMenu_U.h"
#include "nRuvExecutorSequenciaProcessos_U.h"
#include "nTexto_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kSQLSequencias = "SELECT T.* FROM SEQUENCIAPROCESSOS T ORDER BY T.CODIGOSEQUENCIA";
constexpr const char* kHintUsarParams = "Informe se deseja usar configurações de parâmetros";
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
                  .SetCategoria(kCategoriaSequencia)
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

TnAction* AdicionarActionSequencia(TnActionList& lista, const std::string& classe, const char* categoria,
                                   const char* caption, const TnExecutarAction& executar, const TnModulos& rodando) {
  if (!ModulosAtendem({kModuloFolha}, rodando)) return nullptr;
  return &lista.Adicionar("act" + classe).SetCategoria(categoria).SetCaption(caption).SetOnExecute(executar);
}

// ---------------------------------------------------------------- registry

void TnRuvDMSequenciaProcessos::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                 const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionSequencia(lista, "TnRuvDMSequenciaProcessos", kCategoriaSequencia, kCaption,
                                             executar, rodando))
    a->SetImageIndex(124);
}

std::string TnRuvDMSequenciaProcessos::TextoSQL() const { return kSQLSequencias; }

void TnRuvDMSequenciaProcessos::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe(
      {"TnRuvDMSequenciaProcessosDet", "CODIGOSEQUENCIA", "CODIGOSEQUENCIA", "", "Sequência de Processos Detalhe"});
  nClientDataSet().AfterPost += [this](TnClientDataSet&) { AoGravarSequencia(); };
  nClientDataSet().BeforeDelete += [this](TnClientDataSet&) { AntesDeExcluirSequencia(); };
  // A sequence goes with its steps and its run log.
  nProvider().BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind, bool&) {
    if (kind != TnUpdateKind::ukDelete) return;
    const TnParametros codigo{{"C", PegarValorDelta(delta, "CODIGOSEQUENCIA")}};
    ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSDET WHERE CODIGOSEQUENCIA = :C", codigo);
    ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSEXEC WHERE CODIGOSEQUENCIA = :C", codigo);
  };
  PublicarCarregadas();
}

void TnRuvDMSequenciaProcessos::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "USARPARAMS")) GetDefinicao("USARPARAMS").SetHint(kHintUsarParams);
}

void TnRuvDMSequenciaProcessos::PublicarCarregadas() {
  const TnClientDataSet& ds = nClientDataSet();
  const int codigo = ds.FieldByName("CODIGOSEQUENCIA").Indice();
  const int nome = ds.FieldByName("NOMESEQUENCIA").Indice();
  TnActionList& lista = ActionsDoContexto(Contexto());
  for (int i = 0; i < ds.RecordCount(); ++i)
    PublicarActionSequencia(lista, ds.Valor(i, codigo).ComoInteger(), ds.Valor(i, nome).ComoString());
}

void TnRuvDMSequenciaProcessos::AoGravarSequencia() {
  const TnClientDataSet& ds = nClientDataSet();
  PublicarActionSequencia(ActionsDoContexto(Contexto()), ds.FieldByName("CODIGOSEQUENCIA").ComoInteger(),
                          ds.FieldByName("NOMESEQUENCIA").ComoString());
}

void TnRuvDMSequenciaProcessos::AntesDeExcluirSequencia() {
  RetirarActionSequencia(ActionsDoContexto(Contexto()), nClientDataSet().FieldByName("CODIGOSEQUENCIA").ComoInteger());
  if (auto* eventos = Contexto().ServicoSeExiste<TnEventosSequenciaProcesso>())
    if (eventos->OnRuvSequenciaProcesso) eventos->OnRuvSequenciaProcesso(*this);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCSequenciaProcessos::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                 const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionSequencia(lista, "TnRuvDCSequenciaProcessos", kCategoriaConsultaSequencia,
                                             TnRuvDMSequenciaProcessos::kCaption, executar, rodando))
    a->SetControlaDireito(false);
}

std::string TnRuvDCSequenciaProcessos::TextoSQL() const { return kSQLSequencias; }

void TnRuvDCSequenciaProcessos::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  nClientDataSet().ReadOnly = true;
}

}  // namespace fw

namespace nRuvDMSequenciaProcessos_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMSequenciaProcessos> kMeta("TnRuvDMSequenciaProcessos");
const fw::TnMetaClasseDe<fw::TnRuvDCSequenciaProcessos> kMetaConsulta("TnRuvDCSequenciaProcessos");

constexpr const char* kHookSequencias = "SequenciasGravadas";

// A user's menu carries the saved sequences of the database it works on.
void PublicarAoMontar(fw::TnActionList& lista, fw::TnContextoHost& contexto) {
  if (!contexto.TemConexao() || !fw::ModulosAtendem({fw::kModuloFolha}, fw::ModosHost(contexto).modulos)) return;
  fw::PublicarSequenciasGravadas(lista);
}

}  // namespace

void Inicializar() {
  fw::nRegisterClasses({&kMeta, &kMetaConsulta});
  fw::RegistrarAoMontarActions(kHookSequencias, PublicarAoMontar);
}
void Finalizar() {
  fw::DesregistrarAoMontarActions(kHookSequencias);
  fw::nUnRegisterClasses({&kMeta, &kMetaConsulta});
}

}  // namespace nRuvDMSequenciaProcessos_U
