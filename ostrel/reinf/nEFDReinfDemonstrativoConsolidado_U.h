/*
 * Declares a base class that drives the generation and leaves to its subclasses the writing of
 * rows from the loaded return. R-2010, R-2020 and R-2040 have their own EscreverLinhas, since
 * their groups differ in shape; R-2050, R-2055 and R-2060 share one that is configured with
 * element names. A single column map serves them all. A new event with one code and two amounts
 * per group needs only a constructor like those at the end.
 */
#pragma once
// The consolidated statements of the EFD-Reinf periodic events: the
// contribution totals per revenue code that the government returned when
// the company closed the month (the evtTotalContrib of the latest processed
// R-2099 of the month), one row per group of the event (R-2010: per
// revenue inside each provider), every row with the return's receipt.
// Revenue codes show "-" after their fourth character.
#include <string>

#include "nEFDReinfDemonstrativoEvento_U.h"
#include "platform/bookkeeping/nEventosReinf_U.h"

namespace ostrel {

// GerarDados is fixed here and calls EscreverLinhas once for each closing read, with that
// closing's return already loaded.
class TnEFDReinfDemonstrativoConsolidado : public TnEFDReinfDemonstrativoEvento {
 public:
  // The default makes the statements read the R-2099 closing; the subclasses below do not override
  // it.
  TnEFDReinfDemonstrativoConsolidado(fw::TnClientDataSet& dataSet, bookkeeping::TnReinfEventos evento,
                                     bookkeeping::TnReinfEventosReaberturaFechamento fechamento =
                                         bookkeeping::TnReinfEventosReaberturaFechamento::R2099);
  // Only empties the dataset: the rows keep the order written.
  void PrepararDataSetEventos() override;
  // Gives, for R-2010, "Gerando dados R2010 Consolidado...", the code without its hyphen.
  std::string PegarMensagemProgresso() const override;

 protected:
  void GerarDados() override;
  // The member's rows, the return loaded.
  virtual void EscreverLinhas(const std::string& recibo) = 0;
  // Ends with a dot because the group's name is appended directly to it.
  static constexpr const char* kRaiz = "Reinf.evtTotalContrib.infoTotalContrib.";

 private:
  // Used for the progress message alone; the choice of groups is made by each EscreverLinhas, so
  // the two have to be kept in agreement.
  bookkeeping::TnReinfEventos evento_;
  // Goes into the SQL that picks the closing whose return is read.
  bookkeeping::TnReinfEventosReaberturaFechamento fechamento_;
};

// The columns of the six (each writes those its dataset has).
struct TMapDataSetEvtConsolidado {
  // Filled from cnpjPrestador by R-2010 and from nrInscTomador by R-2020; the other statements do
  // not write it.
  fw::TnField* CNPJPrestador = nullptr;
  // Not written by R-2020. The others write it with the hyphen, 116201 as 1162-01.
  fw::TnField* CodReceita = nullptr;
  fw::TnField* BCRetencao = nullptr;
  fw::TnField* VlrContrPrev = nullptr;
  // Takes the suspended amount of a revenue (vlrCRTomSusp, vlrCRComlSusp and the like); R-2020
  // uses the two Susp columns below instead.
  fw::TnField* VlrContrPrevExig = nullptr;
  // This and the next two are written by R-2020 alone, the Susp pair from the amounts not
  // withheld, vlrTotalNRetPrinc and vlrTotalNRetAdic.
  fw::TnField* VlrContrPrevAdic = nullptr;
  fw::TnField* VlrContrPrevSusp = nullptr;
  fw::TnField* VlrContrPrevAdicSusp = nullptr;
  // This and the next two are written by R-2040 alone.
  fw::TnField* VlrBruto = nullptr;
  fw::TnField* VlrRetencao = nullptr;
  fw::TnField* VlrRetencaoSusp = nullptr;
  fw::TnField* NumeroRecibo = nullptr;
  static auto Campos() {
    using M = TMapDataSetEvtConsolidado;
    // A field left out of this list is not mapped and keeps its null pointer, so a new column has
    // to be added both above and here.
    return std::array{FW_CAMPO_MAPEADO(M, CNPJPrestador),    FW_CAMPO_MAPEADO(M, CodReceita),
                      FW_CAMPO_MAPEADO(M, BCRetencao),       FW_CAMPO_MAPEADO(M, VlrContrPrev),
                      FW_CAMPO_MAPEADO(M, VlrContrPrevExig), FW_CAMPO_MAPEADO(M, VlrContrPrevAdic),
                      FW_CAMPO_MAPEADO(M, VlrContrPrevSusp), FW_CAMPO_MAPEADO(M, VlrContrPrevAdicSusp),
                      FW_CAMPO_MAPEADO(M, VlrBruto),         FW_CAMPO_MAPEADO(M, VlrRetencao),
                      FW_CAMPO_MAPEADO(M, VlrRetencaoSusp),  FW_CAMPO_MAPEADO(M, NumeroRecibo)};
  }
};

// The alias TMapDataSetEvt is what EscreverLinhas names when it maps the dataset; a subclass with
// other columns would point it at its own map.
class TnEFDReinfDemonstrativoR2010Consolidado : public TnEFDReinfDemonstrativoConsolidado {
 public:
  using TMapDataSetEvt = TMapDataSetEvtConsolidado;
  explicit TnEFDReinfDemonstrativoR2010Consolidado(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoConsolidado(ds, bookkeeping::TnReinfEventos::R2010) {}

 protected:
  void EscreverLinhas(const std::string& recibo) override;
};

class TnEFDReinfDemonstrativoR2020Consolidado : public TnEFDReinfDemonstrativoConsolidado {
 public:
  using TMapDataSetEvt = TMapDataSetEvtConsolidado;
  explicit TnEFDReinfDemonstrativoR2020Consolidado(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoConsolidado(ds, bookkeeping::TnReinfEventos::R2020) {}

 protected:
  void EscreverLinhas(const std::string& recibo) override;
};

class TnEFDReinfDemonstrativoR2040Consolidado : public TnEFDReinfDemonstrativoConsolidado {
 public:
  using TMapDataSetEvt = TMapDataSetEvtConsolidado;
  explicit TnEFDReinfDemonstrativoR2040Consolidado(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoConsolidado(ds, bookkeeping::TnReinfEventos::R2040) {}

 protected:
  void EscreverLinhas(const std::string& recibo) override;
};

// R-2050, R-2055, R-2060: a revenue code and its two amounts per group.
class TnEFDReinfDemonstrativoConsolidadoReceita : public TnEFDReinfDemonstrativoConsolidado {
 public:
  using TMapDataSetEvt = TMapDataSetEvtConsolidado;
  // The four names are kept as pointers, not copied, so they must outlive the object; the string
  // literals passed below do. All four have the same type, so the compiler does not notice two of
  // them swapped.
  TnEFDReinfDemonstrativoConsolidadoReceita(fw::TnClientDataSet& ds, bookkeeping::TnReinfEventos evento,
                                            const char* grupo, const char* codigo, const char* valor,
                                            const char* valorSusp)
      : TnEFDReinfDemonstrativoConsolidado(ds, evento), grupo_(grupo), codigo_(codigo), valor_(valor),
        valorSusp_(valorSusp) {}

 protected:
  void EscreverLinhas(const std::string& recibo) override;

 private:
  // Group element under kRaiz; the three names after it are looked up inside that group.
  const char* grupo_;
  const char* codigo_;
  const char* valor_;
  const char* valorSusp_;
};

// Each RComl group becomes one row: CRComl gives the code, vlrCRComl the contribution and
// vlrCRComlSusp the suspended amount.
class TnEFDReinfDemonstrativoR2050Consolidado : public TnEFDReinfDemonstrativoConsolidadoReceita {
 public:
  explicit TnEFDReinfDemonstrativoR2050Consolidado(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoConsolidadoReceita(ds, bookkeeping::TnReinfEventos::R2050, "RComl", "CRComl",
                                                  "vlrCRComl", "vlrCRComlSusp") {}
};

class TnEFDReinfDemonstrativoR2055Consolidado : public TnEFDReinfDemonstrativoConsolidadoReceita {
 public:
  explicit TnEFDReinfDemonstrativoR2055Consolidado(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoConsolidadoReceita(ds, bookkeeping::TnReinfEventos::R2055, "RAquis", "CRAquis",
                                                  "vlrCRAquis", "vlrCRAquisSusp") {}
};

// For example, a group with code 299101 and 450,00 gives the row 2991-01, 450.00.
class TnEFDReinfDemonstrativoR2060Consolidado : public TnEFDReinfDemonstrativoConsolidadoReceita {
 public:
  explicit TnEFDReinfDemonstrativoR2060Consolidado(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoConsolidadoReceita(ds, bookkeeping::TnReinfEventos::R2060, "RCPRB", "CRCPRB",
                                                  "vlrCRCPRB", "vlrCRCPRBSusp") {}
};

}  // namespace ostrel
