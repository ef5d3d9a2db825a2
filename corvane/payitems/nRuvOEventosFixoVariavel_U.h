#pragma once
// Which of the two entry fields of a pay-item entry (REFEREVENTO, the
// reference: hours, a quantity, a percentage; VALOREVENTO, the amount) the
// pay item of the row takes, for every screen that enters pay items for a
// worker (fixed and variable entries, and the vacation, termination,
// previous-period and intermittent movements).
//
// The rule (DecidirCamposEntrada), from the item's procedure and reference
// kind in EVENTO:
//   - an item without a row, procedure or kind: both fields;
//   - procedures 0, 3, 16, 20, 23, 24, 93, 97, 98: both fields;
//   - kind 1 (hours): the reference;
//   - procedure 75 on a fixed-entry screen: the reference;
//   - kind 4 with procedure 1, 4 or 36: the reference;
//   - anything else: the value.
// A decision (one of the last four) also tells the caller to look at the
// beneficiary field again.
//
// In the web client the same decision is made by the field expressions the
// SetExpressoes... calls install (only in the cloud mode), through the
// expression functions VERIFICACAMPOREFERENCIA and VERIFICACAMPOVALOR; on the
// rows of a fixed-entry module (ITnModuloEventoFixo) they decide as its
// EhEventoFixo does.
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

struct TnCamposEntrada {
  bool referenciaAtivo = true;
  bool valorAtivo = true;
  bool decidiu = false;  // false: the item leaves both fields open
};

TnCamposEntrada DecidirCamposEntrada(std::optional<int> codigoProced, std::optional<int> tipoReferencia,
                                     bool eventoFixo);
// The same for an item code, read from EVENTO (both open when it has no row).
TnCamposEntrada DecidirCamposEntradaEvento(std::optional<int> codigoEvento, bool eventoFixo);

// What a fixed-entry module derives from, beside its data-module base: the
// expressions evaluated on its rows then take procedure 75 by reference, as
// the module's own calls with EhEventoFixo do.
class ITnModuloEventoFixo {
 public:
  virtual ~ITnModuloEventoFixo() = default;
};
bool EhModuloEventoFixo(const fw::TnDM* modulo);

class IEventosFixoVariavel {
 public:
  virtual ~IEventosFixoVariavel() = default;
  virtual bool ReferenciaAtivo() const = 0;
  virtual bool ValorAtivo() const = 0;
  virtual bool ControlarCampoCodigoBenificiario() const = 0;
  // A previous-period entry: the expressions that would switch either field
  // off, and the one that would clear the value, are written empty.
  virtual IEventosFixoVariavel& EhLancPerAnt() = 0;
  // A fixed entry: procedure 75 takes the reference.
  virtual IEventosFixoVariavel& EhEventoFixo() = 0;
  // False: Verificar leaves both fields open.
  virtual IEventosFixoVariavel& ConfigurarCampo(bool configurarCampo) = 0;
  virtual IEventosFixoVariavel& SetExpressoesReferEvento() = 0;
  virtual IEventosFixoVariavel& SetExpressoesValorEvento() = 0;
  virtual IEventosFixoVariavel& SetExpressoesCodigoEvento() = 0;
  virtual IEventosFixoVariavel& SetExpressoesCodigoBenef() = 0;
  virtual IEventosFixoVariavel& SetExpressoesBuscarUltValorCalc() = 0;
  // Decides the flags for the pay item in the module's CODIGOEVENTO.
  virtual IEventosFixoVariavel& Verificar() = 0;
};

class TnRuvOEventosFixoVariavel final : public IEventosFixoVariavel {
 public:
  // The module is not owned; the object lives as long as the caller keeps it.
  static std::shared_ptr<IEventosFixoVariavel> New(fw::TnDMClientDataSet& dataSet);

  bool ReferenciaAtivo() const override { return referenciaAtivo_; }
  bool ValorAtivo() const override { return valorAtivo_; }
  bool ControlarCampoCodigoBenificiario() const override { return controlarCodigoBenef_; }
  IEventosFixoVariavel& EhLancPerAnt() override;
  IEventosFixoVariavel& EhEventoFixo() override;
  IEventosFixoVariavel& ConfigurarCampo(bool configurarCampo) override;
  IEventosFixoVariavel& SetExpressoesReferEvento() override;
  IEventosFixoVariavel& SetExpressoesValorEvento() override;
  IEventosFixoVariavel& SetExpressoesCodigoEvento() override;
  IEventosFixoVariavel& SetExpressoesCodigoBenef() override;
  IEventosFixoVariavel& SetExpressoesBuscarUltValorCalc() override;
  IEventosFixoVariavel& Verificar() override;

  explicit TnRuvOEventosFixoVariavel(fw::TnDMClientDataSet& dataSet) : dataSet_(dataSet) {}

 private:
  // "AND([  IGUAL(FORMSTATE("Class"), "dsInsert"),  <termo>])"
  std::string ExpressaoLimparNaInclusao(const std::string& termo) const;
  // The text, or empty for a previous-period entry.
  std::string SalvoLancPerAnt(std::string texto) const;

  fw::TnDMClientDataSet& dataSet_;
  bool referenciaAtivo_ = true;
  bool valorAtivo_ = true;
  bool configurarCampo_ = true;
  bool ehLancPerAnt_ = false;
  bool ehEventoFixo_ = false;
  bool controlarCodigoBenef_ = false;
};

}  // namespace corvane

namespace nRuvOEventosFixoVariavel_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvOEventosFixoVariavel_U
