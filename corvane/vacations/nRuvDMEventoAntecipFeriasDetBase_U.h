#pragma once
// The pay items related to each kind of vacation advance
// (EVENTOANTECIPFERIAS, TIPOEVENTO 1 to 10): one module per kind, each a tab
// of the list of start dates (TnRuvDMEventoAntecipFerias). A tab lists only
// its kind's rows; a new row takes the selected start date, the advance pay
// item of the kind's structure code and the kind. A row saved without the
// related pay item is dropped without a word.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kChaveEventoAntecipFerias = "CODIGOEVENTOANTECIP;CODIGOEVENTO;DATAINICIAL";
inline constexpr const char* kMsgSemEventoDaEstrutura = "Não existe evento configurado com a estrutura: ";

// One kind: its number, its detail class, its tab and the structure code of
// its advance pay item, in the tabs' order.
struct TnTipoEventoAntecipFerias {
  int tipo;
  const char* classe;
  const char* aba;
  const char* estrutura;
};
inline constexpr TnTipoEventoAntecipFerias kTiposEventoAntecipFerias[] = {
    {1, "TnRuvDMEventoAntecipFeriasDetAntecipFerias", "Antecipação de Férias (&1)", "03.07.01.01"},
    {2, "TnRuvDMEventoAntecipFeriasDetAntecipTerco", "Antecipação 1/3 Sobre Férias (&2)", "03.07.01.02"},
    {3, "TnRuvDMEventoAntecipFeriasDetAntecipTroco", "Antecipação de Férias - Troco de Férias (&3)", "03.07.01.03"},
    {4, "TnRuvDMEventoAntecipFeriasDetAnteciAbono", "Antecipação de Abono (&4)", "03.07.02.01"},
    {5, "TnRuvDMEventoAntecipFeriasDetAntecipTercoAbono", "Antecipação de 1/3 Sobre Abono (&5)", "03.07.02.02"},
    {6, "TnRuvDMEventoAntecipFeriasDetAntecipCP", "Provisão CP Sobre Férias (&6)", "03.08.01"},
    {7, "TnRuvDMEventoAntecipFeriasDetAntecipIRRF", "Provisão IRRF Sobre Férias (&7)", "03.08.02"},
    {8, "TnRuvDMEventoAntecipFeriasDetAntecipPensao", "Provisão de Pensão Sobre Férias (&8)", "03.08.03"},
    {9, "TnRuvDMEventoAntecipFeriasDeAntecipPlano", "Provisão Plano de Saúde Sobre Férias (&9)", "03.08.04"},
    {10, "TnRuvDMEventoAntecipFeriasDeAntecipDiversos", "Provisão Desc. Diversos Recibo de Férias (&10)", "03.08.05"},
};
// The kind's entry; nullptr outside 1 to 10.
const TnTipoEventoAntecipFerias* TipoEventoAntecipFerias(int tipo);

class TnRuvDMEventoAntecipFeriasDetBase : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveEventoAntecipFerias; }
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;

  int TipoEvento() const { return FTipoEvento; }

 protected:
  // Each kind stores its number in FTipoEvento.
  virtual void SetarTipoEvento();
  int FTipoEvento = 0;
};

template <int Tipo>
class TnRuvDMEventoAntecipFeriasDetTipo : public TnRuvDMEventoAntecipFeriasDetBase {
 protected:
  void SetarTipoEvento() override { FTipoEvento = Tipo; }
};

class TnRuvDMEventoAntecipFeriasDetAntecipFerias : public TnRuvDMEventoAntecipFeriasDetTipo<1> {};
class TnRuvDMEventoAntecipFeriasDetAntecipTerco : public TnRuvDMEventoAntecipFeriasDetTipo<2> {};
class TnRuvDMEventoAntecipFeriasDetAntecipTroco : public TnRuvDMEventoAntecipFeriasDetTipo<3> {};
class TnRuvDMEventoAntecipFeriasDetAnteciAbono : public TnRuvDMEventoAntecipFeriasDetTipo<4> {};
class TnRuvDMEventoAntecipFeriasDetAntecipTercoAbono : public TnRuvDMEventoAntecipFeriasDetTipo<5> {};
class TnRuvDMEventoAntecipFeriasDetAntecipCP : public TnRuvDMEventoAntecipFeriasDetTipo<6> {};
class TnRuvDMEventoAntecipFeriasDetAntecipIRRF : public TnRuvDMEventoAntecipFeriasDetTipo<7> {};
class TnRuvDMEventoAntecipFeriasDetAntecipPensao : public TnRuvDMEventoAntecipFeriasDetTipo<8> {};
class TnRuvDMEventoAntecipFeriasDeAntecipPlano : public TnRuvDMEventoAntecipFeriasDetTipo<9> {};
class TnRuvDMEventoAntecipFeriasDeAntecipDiversos : public TnRuvDMEventoAntecipFeriasDetTipo<10> {};

}  // namespace corvane

namespace nRuvDMEventoAntecipFeriasDetBase_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoAntecipFeriasDetBase_U
