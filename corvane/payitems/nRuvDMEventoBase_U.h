#pragma once
// The base of a pay item (EVENTOBASE): the pay items whose values, with a
// sign, form its value, hour value, calculation base or reference, by kind
// (TIPO, a code of one or more digits kept with at least two: "01", "16",
// "100"). A detail of the pay-item screen keyed by CODIGOEVENTOREF; SEQ
// numbers the rows of one pay item.
//
// A new row, or a row whose used pay item changes, can change the order in
// which the pay items are calculated: the save takes the catalogue's soft
// lock for this user (refused, with every unsaved change of the module
// dropped, while another user's recomputation is pending), and the
// recomputation runs when the module closes.
#include <string>
#include <string_view>

#include "nDMDetalheEvento_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoInNaturaNaBase =
    "Evento com procedimento In-Natura (33) não pode estar na base e outro evento!";
inline constexpr const char* kMsgTipoEventoInvalido = "Tipo do Evento Inválido!";
inline constexpr const char* kMsgTipoEventoInvalidoProcedimento = "Tipo do Evento Inválido para este Procedimento!";
inline constexpr const char* kPerguntaConfirmaInclusao = "Confirma inclusão mesmo assim?";

// The procedure of the in-kind pay items, which never enter another's base.
inline constexpr int kProcedInNatura = 33;

// Whether a base kind lies in one of the kinds a base takes.
bool TipoBaseValido(std::string_view tipo);
// Whether a pay item of hours (REFEREVENTO 1) with that structure takes only
// the hour kinds ("16" to "27", "51" to "55") in its base.
bool EstruturaDeHoras(std::string_view codigoEstrut);
// The duplicate-use question for the used pay item and the base's pay item.
std::string TextoEventoJaNaBase(int codigoEventoUtil, int codigoEventoRef);

class TnRuvDMEventoBase : public TnDMDetalheEvento {
 public:
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // A recomputation of the calculation order this user made due.
  bool OrdemPendente() const { return ordem_.Pendente(); }

 private:
  bool MudaOrdemDoCalculo() const;
  void ChecarOrdemLivre();
  void NormalizarTipo(fw::TnField& campo);
  void ProporSequencia();
  void ChecarProcedimentoInNatura();
  void ChecarTipo();
  void ChecarTipoDoMestre();
  void ConfirmarUsoRepetido();
  void MarcarOrigem();

  payroll::TnOrdemEventosPendente ordem_;
  fw::TnValor seqProposta_;  // the SEQ the new row was given, while the person keeps it
};

class TnRuvDCEventoBase : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoBase_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoBase_U
