#pragma once
// A transaction's receipt entered by hand from a status list: the list asks
// the factory for the receipt object of its bookkeeping, chains the
// transaction onto it and runs it; afterwards the list (named by its class)
// is read again for the company.
//
//   auto recibo = TnRuvReciboTransacaoFactory::New()->Criar(escrituracao);
//   if (recibo) recibo->CodigoEmpresa(1).CodigoTransacao(codigo).VersaoLeiauteeSocial(versao)
//                   .DMAtualizar("TnRuvDMeSocialTransacaoAgendada").Executar();
//
// eSocial opens the manual validation process by class name with the
// transaction filled in and not changeable; EFD-Reinf asks the receipt
// number and the send date in its own dialog and records them. Both are
// shown through the host's parameter question (each value the person must
// type asked in turn: web client, command line); Cancelar ends the entry
// with nothing stored and nothing read again.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"

namespace report {
class TnFrmDlgScrollBox;
class TnpqPowerParam;
}  // namespace report

namespace ostrel {

class IReciboTransacao {
 public:
  virtual ~IReciboTransacao() = default;
  virtual IReciboTransacao& CodigoEmpresa(int codigo) = 0;
  virtual IReciboTransacao& CodigoTransacao(std::int64_t codigo) = 0;
  virtual IReciboTransacao& VersaoLeiauteeSocial(bookkeeping::TneSocialVersaoLeiaute versao) = 0;
  virtual IReciboTransacao& DMAtualizar(const std::string& classe) = 0;
  // True when the receipt was recorded (the list was read again).
  virtual bool Executar() = 0;
};

class IReciboTransacaoFactory {
 public:
  virtual ~IReciboTransacaoFactory() = default;
  // 1 eSocial, 2 EFD-Reinf; any other bookkeeping has none (nullptr).
  virtual std::shared_ptr<IReciboTransacao> Criar(int escrituracao) = 0;
};

class TnRuvReciboTransacaoFactory : public IReciboTransacaoFactory {
 public:
  static std::shared_ptr<IReciboTransacaoFactory> New();
  std::shared_ptr<IReciboTransacao> Criar(int escrituracao) override;
};

// The fields both receipts keep.
class TnRuvReciboTransacaoBase : public IReciboTransacao {
 public:
  IReciboTransacao& CodigoEmpresa(int codigo) override;
  IReciboTransacao& CodigoTransacao(std::int64_t codigo) override;
  IReciboTransacao& VersaoLeiauteeSocial(bookkeeping::TneSocialVersaoLeiaute versao) override;
  IReciboTransacao& DMAtualizar(const std::string& classe) override;

 protected:
  // The list named by DMAtualizar read again for the company.
  void AtualizarLista() const;

  int FCodigoEmpresa = 0;
  std::int64_t FCodigoTransacao = 0;
  bookkeeping::TneSocialVersaoLeiaute FVersaoLeiauteeSocial = bookkeeping::TneSocialVersaoLeiaute::nvlNaoInformado;
  std::string FAtualizarDM;
};

class TnRuvReciboTransacaoeSocial : public TnRuvReciboTransacaoBase {
 public:
  static std::shared_ptr<IReciboTransacao> New();
  bool Executar() override;
};

// The dialog is built once with the object (its panel holds the receipt
// number and the send date, both required) and freed with it.
class TnRuvReciboTransacaoEFDReinf : public TnRuvReciboTransacaoBase {
 public:
  TnRuvReciboTransacaoEFDReinf();
  ~TnRuvReciboTransacaoEFDReinf() override;
  static std::shared_ptr<IReciboTransacao> New();
  bool Executar() override;

 private:
  std::unique_ptr<report::TnFrmDlgScrollBox> FFrmDadosRecibo;
  std::unique_ptr<report::TnpqPowerParam> FPowerParam;
  std::string FNumeroRecibo;
  fw::TnData FDataEnvio;
};

// The dialog's caption and its two items.
inline constexpr const char* kTituloDadosRecibo = "Informe os dados do recibo";
inline constexpr const char* kCaptionNumeroRecibo = "Número Recibo";
inline constexpr const char* kCaptionDataEnvio = "Data Envio";

}  // namespace ostrel
