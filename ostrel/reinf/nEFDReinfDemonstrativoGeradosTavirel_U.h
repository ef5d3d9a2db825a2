#pragma once
// The generated-values statements of the EFD-Reinf periodic events: for
// every transaction of the month in status 0, 1, 3, 4, 6 or 8 of one event,
// the values the system put into its XML (a processed one: the stored XML,
// what was sent; any other: the XML generated again now, what would be
// sent). R-2010, R-2020, R-2050, R-2055 and R-2060 give one row per
// transaction; R-2030, R-2040 and R-4010 one per group of the event. Each
// statement's TMapDataSetEvt names the output dataset's columns.
#include <cstdint>
#include <string>
#include <vector>

#include "nEFDReinfDemonstrativoEvento_U.h"
#include "platform/bookkeeping/nEventosReinf_U.h"

namespace ostrel {

// What the eight share: the builder, the event XML of each transaction and
// the dataset's order.
class TnEFDReinfDemonstrativoGeradosTavirel : public TnEFDReinfDemonstrativoEvento {
 public:
  TnEFDReinfDemonstrativoGeradosTavirel(fw::TnClientDataSet& dataSet, bookkeeping::TnReinfEventos evento,
                                        std::string indice);
  void PrepararDataSetEventos() override;
  std::string PegarMensagemProgresso() const override;

 protected:
  void GerarDados() override;
  // Before the event XML is loaded (R-2030 reads its receipt there).
  virtual void AntesCarregarEvento(const TMapCurGeradosTavirel&) {}
  // The rows of the transaction, its event XML loaded.
  virtual void AdicionarLinhas(std::int64_t codigoTransacao) = 0;
  // The event name the XML is generated for.
  virtual std::string NomeEventoGeracao() const;
  // An unsent transaction whose event cannot be generated now (no writer,
  // its data gone): false ends the statement with the generation's error,
  // true lets it add no row while the others still show.
  virtual bool IgnoraSemGeracao() const { return false; }
  bookkeeping::TnReinfEventos Evento() const { return evento_; }

 private:
  // Whether the transaction has an event to read (see IgnoraSemGeracao).
  bool CarregarEventoTransacao(const TMapCurGeradosTavirel& cur);
  bookkeeping::TnReinfEventos evento_;
  std::string indice_;
};

// The columns of the eight output datasets: each statement's TMapDataSetEvt
// binds those its dataset has; the others stay unbound and are not written.
struct TMapDataSetEvtGerados {
  fw::TnField* CodigoTransacao = nullptr;
  fw::TnField* CNPJPrestador = nullptr;
  fw::TnField* CNPJOrigemRec = nullptr;
  fw::TnField* CNPJAssociacao = nullptr;
  fw::TnField* CNPJEstab = nullptr;
  fw::TnField* CPFBenef = nullptr;
  fw::TnField* Retificao = nullptr;
  fw::TnField* IndRetif = nullptr;
  fw::TnField* NatRend = nullptr;
  fw::TnField* BCRetencao = nullptr;
  fw::TnField* VlrContrPrev = nullptr;
  fw::TnField* VlrContrPrevAdic = nullptr;
  fw::TnField* VlrSuspensoProc = nullptr;
  fw::TnField* VlrContrPrevSusp = nullptr;
  fw::TnField* VlrContrPrevAdicSusp = nullptr;
  fw::TnField* VlrBruto = nullptr;
  fw::TnField* VlrRetencao = nullptr;
  fw::TnField* VlrRetencaoSusp = nullptr;
  fw::TnField* ReceitaBruta = nullptr;
  fw::TnField* VlrContrGilRat = nullptr;
  fw::TnField* VlrContrSenar = nullptr;
  fw::TnField* VlrContrPrevExigSusp = nullptr;
  fw::TnField* VlrContrGilRatExigSusp = nullptr;
  fw::TnField* VlrContrSenarExigSusp = nullptr;
  fw::TnField* VlrRendBruto = nullptr;
  fw::TnField* VlrRendTrib = nullptr;
  fw::TnField* VlrIR = nullptr;
  fw::TnField* VlrNRetido = nullptr;
  fw::TnField* VlrDepJud = nullptr;
  fw::TnField* NumeroRecibo = nullptr;
  static auto Campos() {
    using M = TMapDataSetEvtGerados;
    return std::array{FW_CAMPO_MAPEADO(M, CodigoTransacao),
                      FW_CAMPO_MAPEADO(M, CNPJPrestador),
                      FW_CAMPO_MAPEADO(M, CNPJOrigemRec),
                      FW_CAMPO_MAPEADO(M, CNPJAssociacao),
                      FW_CAMPO_MAPEADO(M, CNPJEstab),
                      FW_CAMPO_MAPEADO(M, CPFBenef),
                      FW_CAMPO_MAPEADO(M, Retificao),
                      FW_CAMPO_MAPEADO(M, IndRetif),
                      FW_CAMPO_MAPEADO(M, NatRend),
                      FW_CAMPO_MAPEADO(M, BCRetencao),
                      FW_CAMPO_MAPEADO(M, VlrContrPrev),
                      FW_CAMPO_MAPEADO(M, VlrContrPrevAdic),
                      FW_CAMPO_MAPEADO(M, VlrSuspensoProc),
                      FW_CAMPO_MAPEADO(M, VlrContrPrevSusp),
                      FW_CAMPO_MAPEADO(M, VlrContrPrevAdicSusp),
                      FW_CAMPO_MAPEADO(M, VlrBruto),
                      FW_CAMPO_MAPEADO(M, VlrRetencao),
                      FW_CAMPO_MAPEADO(M, VlrRetencaoSusp),
                      FW_CAMPO_MAPEADO(M, ReceitaBruta),
                      FW_CAMPO_MAPEADO(M, VlrContrGilRat),
                      FW_CAMPO_MAPEADO(M, VlrContrSenar),
                      FW_CAMPO_MAPEADO(M, VlrContrPrevExigSusp),
                      FW_CAMPO_MAPEADO(M, VlrContrGilRatExigSusp),
                      FW_CAMPO_MAPEADO(M, VlrContrSenarExigSusp),
                      FW_CAMPO_MAPEADO(M, VlrRendBruto),
                      FW_CAMPO_MAPEADO(M, VlrRendTrib),
                      FW_CAMPO_MAPEADO(M, VlrIR),
                      FW_CAMPO_MAPEADO(M, VlrNRetido),
                      FW_CAMPO_MAPEADO(M, VlrDepJud),
                      FW_CAMPO_MAPEADO(M, NumeroRecibo)};
  }
};

// A member with one row per transaction: its CNPJ and amounts read below
// one group of the event.
struct TnColunaGerada {
  fw::TnField* TMapDataSetEvtGerados::*campo;
  const char* elemento;
};
struct TnLinhaPorTransacao {
  const char* evento;  // the event element ("evtServTom"): its ideEvento.indRetif
  const char* grupo;   // "Reinf.evtServTom.infoServTom.ideEstabObra.idePrestServ."
  fw::TnField* TMapDataSetEvtGerados::*cnpj;
  const char* elementoCnpj;
  std::vector<TnColunaGerada> valores;
};

class TnEFDReinfDemonstrativoLinhaPorTransacao : public TnEFDReinfDemonstrativoGeradosTavirel {
 public:
  using TMapDataSetEvt = TMapDataSetEvtGerados;
  TnEFDReinfDemonstrativoLinhaPorTransacao(fw::TnClientDataSet& ds, bookkeeping::TnReinfEventos evento,
                                           std::string indice, TnLinhaPorTransacao linha)
      : TnEFDReinfDemonstrativoGeradosTavirel(ds, evento, std::move(indice)), linha_(std::move(linha)) {}

 protected:
  // The row is appended before anything is read: a transaction whose XML
  // lacks the group still shows (texts empty, amounts 0).
  void AdicionarLinhas(std::int64_t codigoTransacao) override;

 private:
  TnLinhaPorTransacao linha_;
};

class TnEFDReinfDemonstrativoR2010GeradosTavirel : public TnEFDReinfDemonstrativoLinhaPorTransacao {
 public:
  explicit TnEFDReinfDemonstrativoR2010GeradosTavirel(fw::TnClientDataSet& ds);

 protected:
  std::string NomeEventoGeracao() const override { return "R-2010"; }
};

class TnEFDReinfDemonstrativoR2020GeradosTavirel : public TnEFDReinfDemonstrativoLinhaPorTransacao {
 public:
  explicit TnEFDReinfDemonstrativoR2020GeradosTavirel(fw::TnClientDataSet& ds);
};

// R-2030 and R-2040: one row per resource group, its CNPJ in the column
// of the event, the receipt only in R-2030's.
struct TnGruposAssociacao {
  const char* evento;  // "evtAssocDespRec"
  const char* grupo;   // "recursosRec"
  const char* cnpj;    // "cnpjOrigRecurso"
  const char* bruto;   // "vlrTotalRec"
};

class TnEFDReinfDemonstrativoAssociacaoGerados : public TnEFDReinfDemonstrativoGeradosTavirel {
 public:
  using TMapDataSetEvt = TMapDataSetEvtGerados;
  TnEFDReinfDemonstrativoAssociacaoGerados(fw::TnClientDataSet& ds, bookkeeping::TnReinfEventos evento,
                                           std::string indice, TnGruposAssociacao grupos)
      : TnEFDReinfDemonstrativoGeradosTavirel(ds, evento, std::move(indice)), grupos_(grupos) {}

 protected:
  void AdicionarLinhas(std::int64_t codigoTransacao) override;
  std::string recibo_;  // every row of the transaction carries it

 private:
  TnGruposAssociacao grupos_;
};

class TnEFDReinfDemonstrativoR2030GeradosTavirel : public TnEFDReinfDemonstrativoAssociacaoGerados {
 public:
  explicit TnEFDReinfDemonstrativoR2030GeradosTavirel(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoAssociacaoGerados(ds, bookkeeping::TnReinfEventos::R2030, "CNPJOrigemRec;CodigoTransacao",
                                                 {"evtAssocDespRec", "recursosRec", "cnpjOrigRecurso", "vlrTotalRec"}) {}

 protected:
  void AntesCarregarEvento(const TMapCurGeradosTavirel& cur) override;

 private:
  // The receipt of a processed transaction's return (PegarReciboRetorno:
  // either layout's place); empty for any other.
  std::string PegarReciboProcessado(const TMapCurGeradosTavirel& cur);
};

class TnEFDReinfDemonstrativoR2040GeradosTavirel : public TnEFDReinfDemonstrativoAssociacaoGerados {
 public:
  explicit TnEFDReinfDemonstrativoR2040GeradosTavirel(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoAssociacaoGerados(ds, bookkeeping::TnReinfEventos::R2040, "CNPJAssociacao;CodigoTransacao",
                                                 {"evtAssocDespRep", "recursosRep", "cnpjAssocDesp", "vlrTotalRep"}) {}
};

class TnEFDReinfDemonstrativoR2050GeradosTavirel : public TnEFDReinfDemonstrativoLinhaPorTransacao {
 public:
  explicit TnEFDReinfDemonstrativoR2050GeradosTavirel(fw::TnClientDataSet& ds);
};

// R-2055: one row per transaction summing every purchase of every producer.
class TnEFDReinfDemonstrativoR2055GeradosTavirel : public TnEFDReinfDemonstrativoGeradosTavirel {
 public:
  using TMapDataSetEvt = TMapDataSetEvtGerados;
  explicit TnEFDReinfDemonstrativoR2055GeradosTavirel(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoGeradosTavirel(ds, bookkeeping::TnReinfEventos::R2055, "CNPJEstab;CodigoTransacao") {}

 protected:
  void AdicionarLinhas(std::int64_t codigoTransacao) override;
};

class TnEFDReinfDemonstrativoR2060GeradosTavirel : public TnEFDReinfDemonstrativoLinhaPorTransacao {
 public:
  explicit TnEFDReinfDemonstrativoR2060GeradosTavirel(fw::TnClientDataSet& ds);
};

// R-4010: one row per payment group, five totals summed inside it.
class TnEFDReinfDemonstrativoR4010GeradosTavirel : public TnEFDReinfDemonstrativoGeradosTavirel {
 public:
  using TMapDataSetEvt = TMapDataSetEvtGerados;
  explicit TnEFDReinfDemonstrativoR4010GeradosTavirel(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoGeradosTavirel(ds, bookkeeping::TnReinfEventos::R4010, "CPFBenef;CodigoTransacao") {}

 protected:
  void AdicionarLinhas(std::int64_t codigoTransacao) override;
};

}  // namespace ostrel
