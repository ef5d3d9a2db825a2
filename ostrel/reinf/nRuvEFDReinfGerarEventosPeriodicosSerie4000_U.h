#pragma once
// The generators of the EFD-Reinf series 4000 periodic events, over the
// bookkeeping layer's statements (platform/bookkeeping/nSQLEFDReinfEventosPeriodicos_U.h):
// R-4010 payments to natural persons and R-4020 to legal entities, one
// transaction per beneficiary's federal inscription; R-4040 payments to
// beneficiaries not identified, one for the competence; R-4080 withholding
// on receipts, one per paying source. Each needs the company's EFD-Reinf
// layout (VERSAOLEIAUTEREINF of its configuration in force; empty: the
// current one) to be 2.1.01 or later, and always keys on establishment 1.
#include <array>
#include <string>

#include "nRuvEFDReinfGerarEventosPeriodicos_U.h"
#include "platform/framework/datasets/nMapaCampos_U.h"

namespace ostrel {

inline constexpr const char* kMsgLeiauteR4010 = "Evento R-4010 somente poderá ser gerado a partir da versão 2.1.01";
inline constexpr const char* kMsgLeiauteR4020 = "Evento R-4020 somente poderá ser gerado a partir da versão 2.1.01";
inline constexpr const char* kMsgLeiauteR4040 = "Evento R-4040 somente poderá ser gerado a partir da versão 2.1.01!";
inline constexpr const char* kMsgLeiauteR4080 = "Evento R-4080 somente poderá ser gerado a partir da versão 2.1.01";
// "Não existem lançamentos no período para gerar o Evento R-4010!" and its siblings.
std::string MsgSemLancamentosReinf(const std::string& evento);

// The key of a series 4000 row: the INSCRFEDERAL of R-4010, R-4020 and R-4080.
struct TMap {
  fw::TnField* INSCRFEDERAL = nullptr;
  static auto Campos() { return std::array{FW_CAMPO_MAPEADO(TMap, INSCRFEDERAL)}; }
};

class TnEFDReinfGerarEventosPeriodicosSerie4000 : public TnEFDReinfGerarEventosPeriodicos {
 public:
  using TnEFDReinfGerarEventosPeriodicos::TnEFDReinfGerarEventosPeriodicos;

 protected:
  // The base check, then the layout.
  bool PodeGerar() override;
  bool ValidarVersaoLeiaute();
  virtual const char* MensagemLeiaute() const = 0;
  // One transaction per inscription of the cursor (R-4010, R-4020, R-4080).
  void GravarPorInscricao(fw::TnClientDataSet& cursor, const std::string& sqlProcessada);
};

class TnEFDReinfGerarEventosPeriodicosR4010 : public TnEFDReinfGerarEventosPeriodicosSerie4000 {
 public:
  using TnEFDReinfGerarEventosPeriodicosSerie4000::TnEFDReinfGerarEventosPeriodicosSerie4000;

 protected:
  std::string PegarEvento() const override { return "R-4010"; }
  const char* MensagemLeiaute() const override { return kMsgLeiauteR4010; }
  bool PodeGerar() override;
  bool ExisteLancamentoNoPeriodo();
  void AgendarEventos() override;
  virtual int TipoBeneficiario() const;
  virtual std::string SqlAgendamento() const;
  virtual std::string SqlExisteRegistro() const;
  virtual std::string SqlExisteTransacao() const;
  fw::TnValores ValoresFonte() const;
  std::unique_ptr<fw::TnClientDataSet> curR4010;
};

class TnEFDReinfGerarEventosPeriodicosR4020 : public TnEFDReinfGerarEventosPeriodicosR4010 {
 public:
  using TnEFDReinfGerarEventosPeriodicosR4010::TnEFDReinfGerarEventosPeriodicosR4010;

 protected:
  std::string PegarEvento() const override { return "R-4020"; }
  const char* MensagemLeiaute() const override { return kMsgLeiauteR4020; }
  int TipoBeneficiario() const override;
  std::string SqlAgendamento() const override;
  std::string SqlExisteRegistro() const override;
  std::string SqlExisteTransacao() const override;
};

class TnEFDReinfGerarEventosPeriodicosR4040 : public TnEFDReinfGerarEventosPeriodicosSerie4000 {
 public:
  using TnEFDReinfGerarEventosPeriodicosSerie4000::TnEFDReinfGerarEventosPeriodicosSerie4000;

 protected:
  std::string PegarEvento() const override { return "R-4040"; }
  const char* MensagemLeiaute() const override { return kMsgLeiauteR4040; }
  void AgendarEventos() override;
  std::unique_ptr<fw::TnClientDataSet> FCurR4040;
};

class TnEFDReinfGerarEventosPeriodicosR4080 : public TnEFDReinfGerarEventosPeriodicosSerie4000 {
 public:
  using TnEFDReinfGerarEventosPeriodicosSerie4000::TnEFDReinfGerarEventosPeriodicosSerie4000;

 protected:
  std::string PegarEvento() const override { return "R-4080"; }
  const char* MensagemLeiaute() const override { return kMsgLeiauteR4080; }
  void AgendarEventos() override;
  std::unique_ptr<fw::TnClientDataSet> FCurR4080;
};

}  // namespace ostrel
