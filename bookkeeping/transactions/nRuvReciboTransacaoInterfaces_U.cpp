#include "nRuvReciboTransacaoInterfaces_U.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/bookkeeping/nAtualizarRecibos_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/nPainelPerguntado_U.h"

namespace ostrel {

namespace {

constexpr const char* kProcessoValidarManualmente = "TnRuvDPeSocialValidarManualmente";

// One value of a dialog, typed by the person; nullopt for Cancelar.
std::optional<std::string> PerguntarValor(const std::string& titulo, const std::string& caption) {
  return nPerguntarTexto(titulo + "\n" + caption + ":");
}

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

std::shared_ptr<IReciboTransacao> TnRuvReciboTransacaoEFDReinf::New() {
  return std::make_shared<TnRuvReciboTransacaoEFDReinf>();
}

bool TnRuvReciboTransacaoEFDReinf::Executar() {
  const std::optional<std::string> numero = PerguntarValor(kTituloDadosRecibo, kCaptionNumeroRecibo);
  if (!numero) return false;
  const std::optional<std::string> data = PerguntarValor(kTituloDadosRecibo, kCaptionDataEnvio);
  if (!data) return false;
  const std::optional<TnData> envio = TnData::LerBR(ApararEspacos(*data));
  if (!envio) throw EnParam("pDataEnvio", std::string(kCaptionDataEnvio) + ": data inválida: " + *data + ".");
  FNumeroRecibo = std::string(ApararEspacos(*numero));
  FDataEnvio = *envio;
  AtualizarRecibos(TnContextoHost::Atual().Conexao(), FCodigoEmpresa, FCodigoTransacao, TnDataHora(FDataEnvio),
                   FNumeroRecibo);
  AtualizarLista();
  return true;
}

}  // namespace ostrel
