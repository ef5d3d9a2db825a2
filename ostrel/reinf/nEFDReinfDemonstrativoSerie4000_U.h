#pragma once
// The EFD-Reinf statements of the series 4000 withholdings of a company and
// month. Generated values (R-4020, R-4040, R-4080): for every transaction of
// the event in status 0, 1, 3, 4, 6 or 8, the values the system put into
// its XML (a processed one: the stored XML, what was sent; any other: the
// XML generated now, what would be sent; one whose event cannot be
// generated now adds no row), one row per payment group with its nature of
// income and the sums of its payments, withholdings and suspensions.
// Consolidated (R-9015): the totals per revenue code that the government
// returned for the latest processed R-4099 closing of the month, one row
// per node of each computation period (daily, weekly, ten-day, fortnightly,
// monthly), every row with the return's receipt. Amounts are read as the
// layouts write them ("1234,56"; a point is read too) whatever the locale.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "nEFDReinfDemonstrativoGeradosTavirel_U.h"

namespace ostrel {

// The columns of the three generated-values datasets: each binds those its
// dataset has.
struct TMapDataSetEvtRetencoes {
  fw::TnField* CodigoTransacao = nullptr;
  fw::TnField* CnpjBenef = nullptr;
  fw::TnField* CnpjFont = nullptr;
  fw::TnField* IndRetif = nullptr;
  fw::TnField* NatRend = nullptr;
  fw::TnField* VlrBruto = nullptr;
  fw::TnField* VlrLiq = nullptr;
  fw::TnField* VlrBaseIR = nullptr;
  fw::TnField* VlrIR = nullptr;
  fw::TnField* VlrNIR = nullptr;
  fw::TnField* VlrDepIR = nullptr;
  fw::TnField* VlrBaseAgreg = nullptr;
  fw::TnField* VlrAgreg = nullptr;
  fw::TnField* VlrBaseCSLL = nullptr;
  fw::TnField* VlrCSLL = nullptr;
  fw::TnField* VlrNCSLL = nullptr;
  fw::TnField* VlrDepCSLL = nullptr;
  fw::TnField* VlrBaseCofins = nullptr;
  fw::TnField* VlrCofins = nullptr;
  fw::TnField* VlrNCofins = nullptr;
  fw::TnField* VlrDepCofins = nullptr;
  fw::TnField* VlrBasePP = nullptr;
  fw::TnField* VlrPP = nullptr;
  fw::TnField* VlrNPP = nullptr;
  fw::TnField* VlrDepPP = nullptr;
  static auto Campos() {
    using M = TMapDataSetEvtRetencoes;
    return std::array{FW_CAMPO_MAPEADO(M, CodigoTransacao), FW_CAMPO_MAPEADO(M, CnpjBenef),
                      FW_CAMPO_MAPEADO(M, CnpjFont),        FW_CAMPO_MAPEADO(M, IndRetif),
                      FW_CAMPO_MAPEADO(M, NatRend),         FW_CAMPO_MAPEADO(M, VlrBruto),
                      FW_CAMPO_MAPEADO(M, VlrLiq),          FW_CAMPO_MAPEADO(M, VlrBaseIR),
                      FW_CAMPO_MAPEADO(M, VlrIR),           FW_CAMPO_MAPEADO(M, VlrNIR),
                      FW_CAMPO_MAPEADO(M, VlrDepIR),        FW_CAMPO_MAPEADO(M, VlrBaseAgreg),
                      FW_CAMPO_MAPEADO(M, VlrAgreg),        FW_CAMPO_MAPEADO(M, VlrBaseCSLL),
                      FW_CAMPO_MAPEADO(M, VlrCSLL),         FW_CAMPO_MAPEADO(M, VlrNCSLL),
                      FW_CAMPO_MAPEADO(M, VlrDepCSLL),      FW_CAMPO_MAPEADO(M, VlrBaseCofins),
                      FW_CAMPO_MAPEADO(M, VlrCofins),       FW_CAMPO_MAPEADO(M, VlrNCofins),
                      FW_CAMPO_MAPEADO(M, VlrDepCofins),    FW_CAMPO_MAPEADO(M, VlrBasePP),
                      FW_CAMPO_MAPEADO(M, VlrPP),           FW_CAMPO_MAPEADO(M, VlrNPP),
                      FW_CAMPO_MAPEADO(M, VlrDepPP)};
  }
};

// Where an event keeps its payment groups and what each sums.
struct TnColunaRetencao {
  fw::TnField* TMapDataSetEvtRetencoes::*campo;
  const char* elemento;
};
struct TnSomaRetencao {
  const char* grupo;  // the group below each payment ("retencoes"); "" the payment itself
  std::vector<TnColunaRetencao> valores;
};
struct TnLeiauteRetencao {
  const char* evento;         // "evtRetPJ": its ideEvento.indRetif
  const char* identificacao;  // below the event ("ideEstab.ideBenef.cnpjBenef"); nullptr none
  fw::TnField* TMapDataSetEvtRetencoes::*campoIdentificacao;
  const char* grupos;     // the row's nodes below the event ("ideEstab.ideBenef.idePgto")
  const char* pagamento;  // each payment below a row's node ("infoPgto")
  std::vector<TnSomaRetencao> somas;
};

class TnEFDReinfDemonstrativoRetencaoGerados : public TnEFDReinfDemonstrativoGeradosTavirel {
 public:
  using TMapDataSetEvt = TMapDataSetEvtRetencoes;
  TnEFDReinfDemonstrativoRetencaoGerados(fw::TnClientDataSet& ds, bookkeeping::TnReinfEventos evento,
                                         std::string indice, TnLeiauteRetencao leiaute)
      : TnEFDReinfDemonstrativoGeradosTavirel(ds, evento, std::move(indice)), leiaute_(std::move(leiaute)) {}

 protected:
  bool IgnoraSemGeracao() const override { return true; }
  // One row per group node: nature of income, then each sum over every
  // payment of the group; a transaction without groups adds none.
  void AdicionarLinhas(std::int64_t codigoTransacao) override;

 private:
  TnLeiauteRetencao leiaute_;
};

class TnEFDReinfDemonstrativoR4020GeradosTavirel : public TnEFDReinfDemonstrativoRetencaoGerados {
 public:
  explicit TnEFDReinfDemonstrativoR4020GeradosTavirel(fw::TnClientDataSet& ds);
};

class TnEFDReinfDemonstrativoR4040GeradosTavirel : public TnEFDReinfDemonstrativoRetencaoGerados {
 public:
  explicit TnEFDReinfDemonstrativoR4040GeradosTavirel(fw::TnClientDataSet& ds);
};

class TnEFDReinfDemonstrativoR4080GeradosTavirel : public TnEFDReinfDemonstrativoRetencaoGerados {
 public:
  explicit TnEFDReinfDemonstrativoR4080GeradosTavirel(fw::TnClientDataSet& ds);
};

// The columns of the R-9015 dataset.
struct TMapDataSetEvtR9015 {
  fw::TnField* CodigoReceita = nullptr;
  fw::TnField* TipoApuracao = nullptr;
  fw::TnField* VlrDCTF = nullptr;
  fw::TnField* VlrSuspDCTF = nullptr;
  fw::TnField* NrRecArqBase = nullptr;
  static auto Campos() {
    using M = TMapDataSetEvtR9015;
    return std::array{FW_CAMPO_MAPEADO(M, CodigoReceita), FW_CAMPO_MAPEADO(M, TipoApuracao),
                      FW_CAMPO_MAPEADO(M, VlrDCTF), FW_CAMPO_MAPEADO(M, VlrSuspDCTF),
                      FW_CAMPO_MAPEADO(M, NrRecArqBase)};
  }
};

class TnEFDReinfDemonstrativoR9015Consolidado : public TnEFDReinfDemonstrativoEvento {
 public:
  using TMapDataSetEvt = TMapDataSetEvtR9015;
  explicit TnEFDReinfDemonstrativoR9015Consolidado(fw::TnClientDataSet& ds) : TnEFDReinfDemonstrativoEvento(ds) {}
  // Emptied and ordered by "TipoApuracao;CodigoReceita".
  void PrepararDataSetEventos() override;
  std::string PegarMensagemProgresso() const override { return "Gerando dados R9015..."; }

 protected:
  // The closing's return is loaded as stored: an empty or unreadable one
  // ends the statement with the reader's error.
  void GerarDados() override;
};

}  // namespace ostrel
