#pragma once
// The pay items that form a judicial alimony's base (PENSAOJUDEV), one list
// per kind of payroll (DESCONTAR): seven pages of the alimony, alike but for
// their kind. Income-tax items never enter a base; profit-sharing items
// (structure "01.01.12.03") enter only the profit-sharing list; while the
// alimony discounts income tax and social security on its own items only
// ("Descontar IRRF" 3) no totalizer (5000 on) enters. Adding an item or
// changing one's pay item makes a new pay-item order due
// (nRuvDMOrdemEventosPensao_U). An empty list can be copied from another
// alimony (TnruvDPDuplicarPensaoJudEv).
#include <string>

#include "nRuvDMOrdemEventosPensao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoInvalido = "Código do Evento Inválido!";
inline constexpr const char* kMsgDescontarInvalido = "Tipo do Descontar Inválido!";
inline constexpr const char* kMsgSeqInvalida = "Seqüência Inválida!";
inline constexpr const char* kMsgSinalInvalido = "Sinal do Evento Inválido!";
inline constexpr const char* kMsgSomentePLR =
    "Opção 'Descontar' somente é válida para eventos com estrutura '01.01.12.03'";
inline constexpr const char* kMsgPLRSomenteLucros =
    "Eventos com estrutura '01.01.12.03' somente será permitido para opção 'Descontar = Participação nos Lucros'";
inline constexpr const char* kMsgTotalizadorPensao =
    "Não é Permitido incluir eventos totalizadores (Acima de 5000)\n"
    "Quando no campo \"Descontar IRRF\" estiver indicado com a opção 'Sim - INSS e IRRF somente eventos da Pensão'";
inline constexpr const char* kMsgIRRFNaBasePensao =
    "Os eventos de IRRF não podem fazer parte da base de calculo da Pensão Judicial!";

inline constexpr const char* kEstruturaPLR = "01.01.12.03";
inline constexpr int kDescontarPLR = 5;

// The income-tax items' structures: "96.01.03", "96.01.04", "96.01.05" and
// every one beginning "98.03".
bool EhEstruturaIRRF(const std::string& estrutura);

class TnRuvDMPensaoJudEvBase : public TnRuvDMOrdemEventosPensao {
 public:
  // The pay kind the page lists and gives its new rows.
  virtual int Descontar() const = 0;

  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void AtualizarAcoesModulo() override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetBeforePost() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  std::string Estrutura();
  void DuplicarEventos();
  fw::TnAction* duplicar_ = nullptr;
};

template <int kDescontar>
class TnRuvDMPensaoJudEvDe : public TnRuvDMPensaoJudEvBase {
 public:
  int Descontar() const override { return kDescontar; }
};

class TnRuvDMPensaoJudEv : public TnRuvDMPensaoJudEvDe<1> {};
class TnRuvDMPensaoJudEvFerias : public TnRuvDMPensaoJudEvDe<2> {};
class TnRuvDMPensaoJudEv13Sal : public TnRuvDMPensaoJudEvDe<3> {};
class TnRuvDMPensaoJudEvFeriasRecisao : public TnRuvDMPensaoJudEvDe<4> {};
class TnRuvDMPensaoJudEvPLR : public TnRuvDMPensaoJudEvDe<5> {};
class TnRuvDMPensaoJudEvAdtoSal : public TnRuvDMPensaoJudEvDe<6> {};
class TnRuvDMPensaoJudEvAbonoSal : public TnRuvDMPensaoJudEvDe<7> {};

// The lookup twin: the items of every pay kind.
class TnRuvDCPensaoJudEv : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMPensaoJudEv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPensaoJudEv_U
