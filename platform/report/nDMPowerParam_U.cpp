#include "nDMPowerParam_U.h"

#include <optional>
#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace report {

using namespace fw;

std::vector<TnEstadoOpcaoParam> EstadoOpcoesDe(const TnpqPowerParam& painel, std::string_view alias) {
  const TnpqParamItem* item = painel.FindParam(alias);
  return item ? item->EstadoOpcoes() : std::vector<TnEstadoOpcaoParam>{};
}

TnDMPowerParam::TnDMPowerParam() : params_(std::make_unique<TnpqPowerParam>()) {
  params_->SetAoMudar([this](const TnpqParamItem& item) { ParamChange(item); });
}

TnDMPowerParam::~TnDMPowerParam() = default;

std::vector<TnDescricaoParam> DescreverPainelDe(const TnpqPowerParam& painel) {
  std::vector<TnDescricaoParam> itens = painel.Descrever(false);
  std::erase_if(itens, [](const TnDescricaoParam& d) {
    return d.controle == NomeControleParam(TnControleParam::Separador);  // its caption is the group
  });
  return itens;
}

std::vector<TnDescricaoParam> TnDMPowerParam::DescreverPainel() const { return DescreverPainelDe(*params_); }

void TnDMPowerParam::DataModuleCreate() {
  TnDM::DataModuleCreate();
  CriarParametros();
  params_->DisplayParamsLoad();
}

void TnDMPowerParam::Refresh() {
  TnDM::Refresh();
  params_->DisplayParamsLoad();
}

void TnDMPowerParam::ValidarDado() { params_->Validar(); }

TnDMConexao* TnDMPowerParam::ConexaoDoProcesso() const {
  TnContextoHost* contexto = TemContexto() ? &Contexto() : TnContextoHost::AtualOuNulo();
  return contexto && contexto->TemConexao() ? &contexto->Conexao() : nullptr;
}

// Executar inside transaction 1, writing into the run's tree; anything it
// throws undoes everything it wrote.
void TnDMPowerParam::ExecutarNaTransacao() {
  TnDMConexao* conexao = ConexaoDoProcesso();
  std::optional<TnEscopoControleMensagem> escopo;
  if (TnContextoHost::AtualOuNulo()) escopo.emplace(Mensagens());
  if (!conexao || !ExecutarEmTransacao()) {
    Executar();
    return;
  }
  conexao->StartTransaction(1);
  try {
    Executar();
  } catch (...) {
    // The work's own error is the one the person must see.
    try {
      conexao->RollBack(1);
    } catch (const std::exception& e) {
      LogarExcecao("TnDMPowerParam", e);
    }
    throw;
  }
  conexao->Commit(1);
}

bool TnDMPowerParam::Processar() {
  modalResult_ = 0;
  // Each run shows its own messages; a tree shared with the calling process
  // belongs to that process.
  if (!arvoreCompartilhada_) arvore_.Limpar();
  try {
    ValidarDado();
    AntesExecutareAbrirTransacao();
    ExecutarNaTransacao();
    DepoisExecutareFecharTransacao();
  } catch (const EAbort&) {
    MostrarMensagens();
    return false;
  }
  modalResult_ = 1;
  MostrarMensagens();
  return true;
}

// A shared tree belongs to the process that started this one: it shows it.
void TnDMPowerParam::MostrarMensagens() {
  if (arvoreCompartilhada_ || !exibirMensagens_) return;
  arvore_.RemoverTitulosVazios();
  if (arvore_.Vazia()) return;
  TnContextoHost* contexto = TemContexto() ? &Contexto() : TnContextoHost::AtualOuNulo();
  if (ITnInterlocutor* interlocutor = contexto ? InterlocutorDe(*contexto) : nullptr)
    interlocutor->MostrarMensagens(arvore_);
}

TnSubProcesso::TnSubProcesso(std::string_view classe, std::string_view sufixo) {
  TnDM& dm = CriarDMNovo(classe, nullptr, sufixo);
  processo_ = dynamic_cast<TnDMPowerParam*>(&dm);
  if (!processo_) {
    DestruirDM(&dm);
    throw std::invalid_argument("A classe " + std::string(classe) + " não é um processo");
  }
}

TnSubProcesso::~TnSubProcesso() { DestruirDM(processo_); }

}  // namespace report
