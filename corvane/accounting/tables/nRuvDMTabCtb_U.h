#pragma once
// The account tables: per company, the debit and credit accounts, the
// apportionment flags and the history of each accounting table and group,
// for the whole company (TABCTBEMP), an accounting location (TABCTBLOCALCTB),
// a worker's contract (TABCTBFUNC), another company (TABCTBOUTRAEMP), a
// third party (TABCTBTERC) and the kinds of INSS compensation postings
// (TABCTBCOMPENSACAO). The company and location tables take accounting
// tables posted at their level (2 total, 1 location); the others any.
// The rules are nRegrasContasContabeis_U.h's.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"
#include "nRegrasContasContabeis_U.h"

namespace corvane {

// The shared module: the save check at NivelDaTabela() (kQualquerNivel: the
// posting-type check) and, but in the compensation table, the change of the
// accounting table configuring the fields anew.
class TnRuvDMTabCtb : public TnDMDaEmpresa {
 public:
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 protected:
  virtual int NivelDaTabela() const { return kQualquerNivel; }
  virtual bool ReconfiguraPelaTabela() const { return true; }
  // The apportionment flags shown only while the company apportions.
  void MostrarRateioSeGerencial();

 private:
  TnLeitorTabelaContabil leitor_;
};

class TnRuvDMTabCtbEmp : public TnRuvDMTabCtb {
 protected:
  int NivelDaTabela() const override { return 2; }
};
class TnRuvDMTabCtbLocalCtb : public TnRuvDMTabCtb {
 protected:
  int NivelDaTabela() const override { return 1; }
};
class TnRuvDMTabCtbFunc : public TnRuvDMTabCtb {
 public:
  void DepoisConfigurar() override;
};
class TnRuvDMTabCtbOutraEmp : public TnRuvDMTabCtb {
 public:
  void DepoisConfigurar() override;
};
class TnRuvDMTabCtbTerc : public TnRuvDMTabCtb {
 public:
  void DepoisConfigurar() override;
};
class TnRuvDMTabCtbCompensacao : public TnRuvDMTabCtb {
 protected:
  bool ReconfiguraPelaTabela() const override { return false; }
};

class TnRuvDCTabCtbEmp : public TnDMConsultaDaEmpresa {};
class TnRuvDCTabCtbLocalCtb : public TnDMConsultaDaEmpresa {};
class TnRuvDCTabCtbFunc : public TnDMConsultaDaEmpresa {};
class TnRuvDCTabCtbOutraEmp : public TnDMConsultaDaEmpresa {};
class TnRuvDCTabCtbTerc : public TnDMConsultaDaEmpresa {};
// Its kinds stop at "Correção=3".
class TnRuvDCTabCtbCompensacao : public TnDMConsultaDaEmpresa {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMTabCtb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabCtb_U
