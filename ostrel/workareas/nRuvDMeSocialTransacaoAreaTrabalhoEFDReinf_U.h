#pragma once
// "Área de Trabalho EFD-Reinf": one read-only grid over the EFD-Reinf
// transactions (ESOCIALTRANSACAO, bookkeeping 2), the panel that filters it
// (free inputs pCodigoEmpresa ... pSocioBeneficiario), the five status cards
// with their counts, the search widget "Busca" (a card) showing the current row's
// system change (ORIGEMTRANSACAO), and the actions on the ticked rows
// (TnRuvControleeSocialTransacao, on the grid with its refresh off) and on
// the current one.
//
// The grid opens empty; a search (ActionBuscarDados, a card, Refresh)
// rebuilds its statement from the panel (nRuvAreaTrabalhoEFDReinfSQL_U) and
// counts the companies and period for the cards. With the system option
// GUARDARINIUSUARIOBANCO on, the panel's values are kept per user
// (nPainelUsuarioAreaTrabalho_U); the period always opens on the last 30
// days of the database server's date.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "nRuvAreaTrabalhoEFDReinfSQL_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace report {
class TnRuvGerenciadorSelecionador;
}  // namespace report

namespace ostrel {

// The eleven filter values, in the panel's order.
enum class TnFiltroAreaReinf : int {
  CodigoEmpresa,
  DataInicial,
  DataFinal,
  Status,
  CodigoeSocialTransacao,
  Eventos,
  Operacao,
  OutraEmpresa,
  BenefProdRural,
  BenefExterior,
  SocioBeneficiario
};
inline constexpr int kQtdFiltrosAreaReinf = 11;
// The panel parameter of each filter value ("pCodigoEmpresa").
std::string_view ParametroFiltroAreaReinf(TnFiltroAreaReinf filtro);

inline constexpr const char* kPerguntaReconsultarLotesReinf =
    "Confirmar Reconsulta do Processamento dos Lotes da Reinf?";
inline constexpr const char* kMsgSemSugestaoIA =
    "Nenhuma sugestão de correção disponível para este evento.\r\nEsta ação deve ser utilizada em eventos com falha "
    "que contenham retorno com a causa do erro. Como o evento selecionado não possui mensagem ao usuário sobre a "
    "falha ou foi processado com Sucesso, não é possível exibir sugestão para correção.";

class TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf : public fw::TnDMClientDataSet {
 public:
  TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf();
  ~TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf() override;

  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"; }
  int PegarTipoObjeto() const override { return 1; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;
  void Refresh() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterPost() override;

  // A filter value: the panel's while the search container is shown, else
  // the value kept behind it; writing keeps it and, while shown, sets the panel.
  std::string Valor(TnFiltroAreaReinf filtro) const;
  void DefinirValor(TnFiltroAreaReinf filtro, std::string valor);
  std::string Status() const { return Valor(TnFiltroAreaReinf::Status); }
  // Whether the search container (the panel and the "Busca" text) is shown.
  bool BuscaVisivel() const { return buscaVisivel_; }
  void MostrarBusca(bool visivel) { buscaVisivel_ = visivel; }
  bool CardsVisiveis() const { return cardsVisiveis_; }
  void MostrarCards(bool visivel) { cardsVisiveis_ = visivel; }

  void Buscar(bool limparFiltroGrade);
  fw::TnCartoesTela& Cartoes() { return cartoes_; }
  // The visible row actions now (after each row change).
  void AtualizarAcoesLinha();

 private:
  void DeclararPainel();
  void CriarAcoes();
  void AtualizarCards(areareinf::IContador& contador);
  void AtualizarBusca();
  areareinf::TParametros Parametros() const;
  void ChecarObrigatorios() const;
  void BuscarDoCartao(int filtroStatus);
  void ExecutarPreservandoPosicao(const std::function<void()>& corpo);
  void AgilizarEnvio();
  void ReconsultarLotes();
  void ExcluirEventoDaLinha();
  void AbrirDetalheDaLinha(const char* classe);
  void ConsultarIA();
  std::string MensagemRetorno() const;
  void CarregarPainelGuardado();
  void GuardarPainel();
  void DefinirPadroes();

  std::shared_ptr<areareinf::IContador> contador_;
  std::shared_ptr<areareinf::IFiltro> filtro_;
  bool parametrosBaseDados_ = false;
  bool exibirAlteracoesSistema_ = false;
  bool painelPronto_ = false;  // configured: a refresh is a search
  bool buscaVisivel_ = true;
  bool cardsVisiveis_ = true;
  int preservando_ = 0;
  std::array<std::string, kQtdFiltrosAreaReinf> valores_;
  fw::TnCartoesTela cartoes_{this};
  std::unique_ptr<report::TnRuvGerenciadorSelecionador> selecionador_;
};

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoAreaTrabalhoEFDReinf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTransacaoAreaTrabalhoEFDReinf_U
