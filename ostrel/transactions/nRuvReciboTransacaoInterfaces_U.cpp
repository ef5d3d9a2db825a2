#include "nRuvReciboTransacaoInterfaces_U.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/bookkeeping/nAtualizarRecibos_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/nFrmDlgScrollBox_U.h"
#include "platform/report/nPainelPerguntado_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr const char* kProcessoValidarManualmente = "TnRuvDPeSocialValidarManualmente";
constexpr const char* kParamNumeroRecibo = "pNumeroRecibo";
constexpr const char* kParamDataEnvio = "pDataEnvio";

// The receipt's dialog: OK closes it only when both values are there; a
// missing one is shown and asked again.
class TnFrmDadosRecibo : public TnFrmDlgScrollBox {
 public:
  explicit TnFrmDadosRecibo(TnpqPowerParam& painel) : painel_(painel) {}
  bool CheckValores() override {
    try {
      painel_.Validar();
      return true;
    } catch (const EnParam& e) {
      if (ITnInterlocutor* interlocutor = InterlocutorAtual()) interlocutor->Mostrar(e.what(), TnTipoDialogo::Erro);
      for (std::size_t i = 0; i < Entradas().size(); ++i)
        if (IguaisSemCaixa(Entradas()[i].nome, e.Alias())) Focar(i);
      return false;
    }
  }

 private:
  TnpqPowerParam& painel_;
};

}  // namespace

std::shared_ptr<IReciboTransacaoFactory> TnRuvReciboTransacaoFactory::New() {
  return std::make_shared<TnRuvReciboTransacaoFactory>();
}

std::shared_ptr<IReciboTransacao> TnRuvReciboTransacaoFactory::Criar(int escrituracao) {
  switch (static_cast<TnEscrituracao>(escrituracao)) {
    case TnEscrituracao::eSocial:
      return TnRuvReciboTransacaoeSocial::New();
    case TnEscrituracao::EFDReinf:
      return TnRuvReciboTransacaoEFDReinf::New();
    default:
      return nullptr;
  }
}

IReciboTransacao& TnRuvReciboTransacaoBase::CodigoEmpresa(int codigo) {
  FCodigoEmpresa = codigo;
  return *this;
}
IReciboTransacao& TnRuvReciboTransacaoBase::CodigoTransacao(std::int64_t codigo) {
  FCodigoTransacao = codigo;
  return *this;
}
IReciboTransacao& TnRuvReciboTransacaoBase::VersaoLeiauteeSocial(TneSocialVersaoLeiaute versao) {
  FVersaoLeiauteeSocial = versao;
  return *this;
}
IReciboTransacao& TnRuvReciboTransacaoBase::DMAtualizar(const std::string& classe) {
  FAtualizarDM = classe;
  return *this;
}

void TnRuvReciboTransacaoBase::AtualizarLista() const {
  if (!FAtualizarDM.empty()) AtualizarDM(FAtualizarDM, FCodigoEmpresa);
}

std::shared_ptr<IReciboTransacao> TnRuvReciboTransacaoeSocial::New() {
  return std::make_shared<TnRuvReciboTransacaoeSocial>();
}

bool TnRuvReciboTransacaoeSocial::Executar() {
  TnSubProcesso processo(kProcessoValidarManualmente);
  processo->DefinirParametro("pCodigoEmpresa", std::to_string(FCodigoEmpresa));
  processo->DefinirParametro("pCodigoeSocialTransacao", std::to_string(FCodigoTransacao));
  processo->DefinirParametro("pVersaoLeiauteeSocial", std::to_string(EnumToValue(FVersaoLeiauteeSocial)));
  processo->Param("pcodigoeSocialTransacao").SetEnabled(false);
  if (!PerguntarPainel(*processo, "Validar Evento") || !processo->ExecutarProcesso()) return false;
  AtualizarLista();
  return true;
}

TnRuvReciboTransacaoEFDReinf::TnRuvReciboTransacaoEFDReinf() : FPowerParam(std::make_unique<TnpqPowerParam>()) {
  FPowerParam->AddItemEntrada(kParamNumeroRecibo, kCaptionNumeroRecibo, "DICSTR30").SetRequired(true);
  FPowerParam->AddItemEntrada(kParamDataEnvio, kCaptionDataEnvio, "DICDATA").SetRequired(true);
  FFrmDadosRecibo = std::make_unique<TnFrmDadosRecibo>(*FPowerParam);
  FFrmDadosRecibo->SetCaption(kTituloDadosRecibo);
  for (TnpqParamItem* item : FPowerParam->Itens()) FFrmDadosRecibo->CriarEntrada(*item);
}

// The dialog first: its inputs point into the panel.
TnRuvReciboTransacaoEFDReinf::~TnRuvReciboTransacaoEFDReinf() { FFrmDadosRecibo.reset(); }

std::shared_ptr<IReciboTransacao> TnRuvReciboTransacaoEFDReinf::New() {
  return std::make_shared<TnRuvReciboTransacaoEFDReinf>();
}

bool TnRuvReciboTransacaoEFDReinf::Executar() {
  if (FFrmDadosRecibo->ShowModal() != TnFrmDlgScrollBox::kMrOk) return false;
  FNumeroRecibo = std::string(ApararEspacos(FPowerParam->Param(kParamNumeroRecibo).AsString()));
  FDataEnvio = FPowerParam->Param(kParamDataEnvio).AsDate();
  AtualizarRecibos(TnContextoHost::Atual().Conexao(), FCodigoEmpresa, FCodigoTransacao, TnDataHora(FDataEnvio),
                   FNumeroRecibo);
  AtualizarLista();
  return true;
}

}  // namespace ostrel
