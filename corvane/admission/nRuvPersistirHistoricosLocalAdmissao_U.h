#pragma once
// The admission's location, accounting-location and intermittent-convocation
// histories, beyond what every history writer does
// (nRuvPersistirHistoricosAdmissao_U.h):
// - the location (FUNCLOCAL) dated at the staged transfer with SEFIP code
//   "N3" for a CAGED transfer entry (70), its registration card numbered
//   with an electronic register ("gRegistroInformat" "1");
// - the accounting location (FUNCLOCALCTB) through the one accounting-location
//   service, the company's location 0 "Nenhum" made once;
// - the convocation (FUNCCONTRINTERMITENTE) only for an intermittent worker
//   (category 111) with a staged convocation, updated by its code.
#include "nRuvPersistirHistoricosAdmissao_U.h"

namespace corvane {

class TPersistirHistoricoFuncLocal : public TPersistirHistoricoDescrito {
 public:
  explicit TPersistirHistoricoFuncLocal(fw::TnClientDataSet& cds)
      : TPersistirHistoricoDescrito(cds, TTabela::ttFUNCLOCAL) {}
  // The registration card: the staged one, or with an electronic register
  // none for the kinds without a card, else the establishment's highest + 1
  // when it is not below the staged one.
  std::int64_t NumeroFichaRegistro();

 protected:
  void OutrosValores() override;
};

class TPersistirHistoricoFuncLocalContabil : public TPersistirHistoricosAdmissao {
 public:
  using TPersistirHistoricosAdmissao::TPersistirHistoricosAdmissao;

 protected:
  TTabela Tabela() const override { return TTabela::ttFUNCLOCALCTB; }
  void Gravar(bool alterar) override;
};

class TPersistirHistoricoFuncContrIntermitente : public TPersistirHistoricoDescrito {
 public:
  explicit TPersistirHistoricoFuncContrIntermitente(fw::TnClientDataSet& cds)
      : TPersistirHistoricoDescrito(cds, TTabela::ttFUNCCONTRINTERMITENTE) {}

 protected:
  void Gravar(bool alterar) override;
};

}  // namespace corvane
