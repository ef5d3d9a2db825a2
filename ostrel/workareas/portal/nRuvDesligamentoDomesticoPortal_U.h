#pragma once
// A domestic worker's termination typed into the portal's termination
// wizard (TnRuvDesligamentoDomesticoPortal, the portal step of S-2299): the
// worker opened by CPF, the date and reason, the notice, the expired
// vacation periods, every termination pay item that has a domestic portal
// code (EVENTO.CODIGOEVENTOESOCIALDOMESTMEI) with its parameters, the payment
// date and the alimony percentage; then the wizard concluded and the
// transaction processed, or, while the installation must not send eSocial to
// production, the wizard left filled for the person.
//
// It reads the termination behind the transaction (ESOCIALDADOSS2299, else
// ESOCIALDADOSS2399; RESCISAO, CAUSADEMISSAO, the schedule's daily load in
// minutes, PERIODOAQUIS), its items (RESCISAOEVENTO over EVENTO), the
// judicial alimony in force (PENSAOJUD). A pay item's reference is turned
// into days, hours or twelfths by its reference unit (EVENTO.REFEREVENTO):
// 4 Dia days, 1 Hora hours, 5 Unidade twelfths, any other as it stands.
#include <optional>
#include <string>
#include <vector>

#include "nRuvObserverDomesticoPortalBase_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace ostrel {

inline constexpr const char* kMsgSepararFeriasIndenizadas = "Necessário separar Férias Proporcionais das Férias Indenizadas.";
inline constexpr const char* kSolucaoSepararFeriasIndenizadas =
    "Acessar o menu: Configurações \\ Configuração da Empresa, e na opção \"Separar Férias Indenizadas\", "
    "informar \"SIM\" e recalcular a rescisão.";
inline constexpr const char* kMsgInformacoesInseridasPortal = "Informações inseridas com sucesso, favor verificar os dados";
inline constexpr const char* kEstruturaFeriasDobro = "05.10.51.01";
inline constexpr const char* kEstruturaReferencia3030 = "05.08.01.01";

// The reference units of the pay items (EVENTO.REFEREVENTO).
inline constexpr int kReferenciaHora = 1;
inline constexpr int kReferenciaDia = 4;
inline constexpr int kReferenciaUnidade = 5;

// One termination item as the portal takes it: grouped by domestic portal code.
struct TnEventoDomesticoPortal {
  int codigo = 0;
  fw::TnDecimal valor;
  fw::TnDecimal referencia;
  int referenciaEm = 0;
  fw::TnDecimal valorCalculo;
};

// A termination item read from the database.
struct TnItemRescisaoPortal {
  int codigo = 0;
  fw::TnDecimal valor;
  fw::TnDecimal referencia;
  int referenciaEm = 0;
  std::string estrutura;
  fw::TnDecimal valorCalculo;
};

// The items grouped: one row per code, value and reference combination.
std::vector<TnEventoDomesticoPortal> AgruparEventosDomesticoPortal(const std::vector<TnItemRescisaoPortal>& itens);

// The termination data the scripts are made of.
struct TnDadosDesligamentoPortal {
  std::string dataResc, dataAvPrevio, dataPgtoResc;
  int avisoPrevio = 0;
  int diasTrab = 0;
  int codigoCausa = 0;  // 0 when empty
  std::optional<int> diasAvInden;
  double cargaHorariaDiaria = 0;  // minutes
  bool temFeriasDobro = false;
  int feriasVencidas = 0;
  std::optional<fw::TnDecimal> percentualPensao;
  // The last acquisition period in situation 3 or 8, and the span of the earlier ones ("" none).
  std::string inicioUltimoPeriodo, fimUltimoPeriodo, inicioPrimeiroPeriodo, fimUltimoPeriodoDobro;
};

// The scripts of each wizard page, as the rules make them.
class TnScriptsDesligamentoPortal {
 public:
  explicit TnScriptsDesligamentoPortal(const TnDadosDesligamentoPortal& dados) : d_(dados) {}
  static std::string Continuar();
  static std::string EscolherData(int gatilho);
  std::string Trabalhador() const;
  std::string DataEMotivo() const;
  std::string Motivo() const;
  std::string AvisoPrevio() const;
  std::string FeriasVencidas() const;
  std::string DataPagamento() const;
  // The items' script; tells whether an item of code 3065 was met.
  std::string Verbas(const std::vector<TnEventoDomesticoPortal>& eventos, bool& feriasSobreAviso) const;
  std::string Resumo() const;
  // The reference text R of a row.
  std::string Referencia(const TnEventoDomesticoPortal& e) const;
  int Deslocamento() const { return !d_.temFeriasDobro && d_.feriasVencidas > 1 ? 1 : 0; }
  // The notice-vacation check: the items' script must not run.
  bool FaltaSepararFerias(bool feriasSobreAviso) const;

 private:
  std::string Linha(const std::string& lista, int k, const std::vector<std::string>& parametros,
                    const std::string& total) const;
  std::string LinhaEvento(const TnEventoDomesticoPortal& e, bool& feriasSobreAviso) const;
  const TnDadosDesligamentoPortal& d_;
};

class TnRuvDesligamentoDomesticoPortal : public TnRuvObserverDomesticoPortalBase {
 public:
  TnRuvDesligamentoDomesticoPortal();
  ~TnRuvDesligamentoDomesticoPortal() override;

  void IniciarProcessamento(INavegadorChrome& navegador) override;
  void NotifyDocumentComplete(const std::string& endereco) override;

  const TnDadosDesligamentoPortal& Dados() const { return FDados; }
  const std::vector<TnEventoDomesticoPortal>& Eventos() const { return FcdsEventos; }
  int TipoDemissao() const { return FDados.codigoCausa; }
  bool MaisDeUmaFeriasVencidas() const { return FMaisDeUmaFeriasVencidas; }
  bool EventoFeriasSobreAvisoExiste() const { return FEventoFeriasSobreAvisoExiste; }

  // The statements (both engines).
  static const char* SqlPrincipal();
  static const char* SqlEventos();

 private:
  void CarregarDados();
  void PassoTrabalhador();
  void PassoVerbas();
  void PassoResumo();

  TnDadosDesligamentoPortal FDados;
  std::vector<TnEventoDomesticoPortal> FcdsEventos;
  bool FMaisDeUmaFeriasVencidas = false;
  bool FEventoFeriasSobreAvisoExiste = false;
};

}  // namespace ostrel

namespace nRuvDesligamentoDomesticoPortal_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDesligamentoDomesticoPortal_U
