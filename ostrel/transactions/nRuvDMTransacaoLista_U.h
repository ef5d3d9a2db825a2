#pragma once
// What every transaction list shares: the rows of ESOCIALTRANSACAO of one
// bookkeeping in one status (or pair of statuses), ticked by the person and
// acted upon by the actions on transactions (TnRuvControleeSocialTransacao:
// the ticked rows, else the current one).
//
// The statement is "select 0 AS SELECIONADO, <columns> from ESOCIALTRANSACAO
// where ESCRITURACAO = :pEscrituracao and <status> ORDER BY
// CODIGOEMPRESA,CODIGOESOCIALTRANSACAO", the parameter always set from
// PegarEscrituracao before it runs. SELECIONADO (the tick), VALIDARTRANS
// (the receipt button's column) and DATAHORAINICIALENVIO (DATAINICIALENVIO
// under another name) are no columns of the table and are never written.
// A tick is posted to the grid at once and never reaches the database; the
// other columns change only through the actions, which write and read the
// rows again.
//
// Desktop: the list's tool buttons and the two hidden sort actions. Cloud
// (the web front end): the list's form actions, which write the XML they
// produce to a file offered to the session, and the occurrence pane of its
// current row where the list has one (absent while that class is not
// installed). The EFD-Reinf classes derive from the eSocial ones and change
// what TnPerfilLista and the bookkeeping say; the domestic/MEI ones too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nRuvDMTransacaoInterface_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace report {
class TnRuvGerenciadorSelecionador;
}  // namespace report

namespace ostrel {

// The buttons and form actions a list may offer.
enum class TnAcaoTransacao {
  GerarXML,
  ExtrairXMLEnvio,
  ExtrairXMLRetorno,
  Reagendar,
  TransferirRejeitadaIntervencao,
  GerarOperacaoValidade,
  ReenviarConsulta,
  CarregarXML,
  EditarXML,
  IncluirRecibo,
  GerarExclusaoEvento,
  GerarRetificacaoEvento,
};

struct TnBotaoLista {
  TnAcaoTransacao acao;
  const char* atalho = "";
};

struct TnAcaoFormularioLista {
  TnAcaoTransacao acao;
  bool listada = false;  // named in the dataset's own action list too
};

// One status list: its condition, its columns after the four that lead
// every list (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO,
// CODIGOESOCIALTRANSACAOLOTE, DATA), the columns hidden beyond
// ORIGEMTRANSACAO and NOMEARQIMPORTACAO, those the person may not type, its
// desktop buttons, its cloud form actions and its cloud detail pane. The
// person types no column but the tick (a domestic/MEI list: not even that).
struct TnPerfilLista {
  const char* condicao;
  std::vector<const char*> colunas;
  std::vector<const char*> ocultas;
  std::vector<TnBotaoLista> barra;
  std::vector<TnAcaoFormularioLista> formulario;
  const char* detalheCloud = nullptr;
  bool agendada = false;
  // The desktop screen in cloud mode too, the eSocial lookup kept by the
  // EFD-Reinf form (the communication failures).
  bool mesmaTelaNaNuvem = false;
};

inline constexpr const char* kChaveTransacao = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO";
inline constexpr const char* kParamEscrituracao = "pEscrituracao";
inline constexpr const char* kCampoSelecionado = "SELECIONADO";
inline constexpr const char* kCampoValidarTrans = "VALIDARTRANS";
inline constexpr const char* kConsultaESocialTransacao = "nRuvDCeSocialTransacao";
inline constexpr const char* kConsultaEFDReinfTransacao = "nRuvDCEFDReinfTransacao";
inline constexpr const char* kClasseReciboReinfCloud = "TnRuvDPEFDReinfIncluirReciboCloud";
inline constexpr const char* kClasseEditorXML = "TnRuvDMeSocialXML";

class TnRuvDMTransacaoLista : public fw::TnDMClientDataSet {
 public:
  TnRuvDMTransacaoLista();
  ~TnRuvDMTransacaoLista() override;

  virtual const TnPerfilLista& Perfil() const = 0;
  // 1 eSocial, 2 EFD-Reinf, 3 domestic/MEI.
  virtual int PegarEscrituracao() const { return 1; }

  std::string ChavePrimaria() const override { return kChaveTransacao; }
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
  std::string PegarVerificaSelecao() const override;
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  virtual void AtualizarParametro(fw::TnParametros& parametros);
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void nClientDataSetAfterPost() override;
  // The person types nothing here but the tick: the checks of typed values
  // do not apply to the rows as the writers stored them, and a row is never
  // stamped by the list.
  void ValidarDado() override {}
  bool CarimbaRegistro() const override { return false; }

  // What the configuration built, by action name (without "act"): the tool
  // buttons, the cloud form actions and those of them named in the
  // dataset's list; the lookup twin ("" none).
  const std::vector<std::string>& BotoesBarra() const { return barra_; }
  const std::vector<std::string>& AcoesFormulario() const { return formulario_; }
  const std::vector<std::string>& AcoesListadas() const { return listadas_; }
  const std::string& ClasseConsulta() const { return consulta_; }
  // The tick column's manager; null where no row can be ticked.
  report::TnRuvGerenciadorSelecionador* Selecionador() const { return selecionador_.get(); }

  // The receipt by hand of the current row (the button of VALIDARTRANS).
  void ValidarEvento();

 protected:
  bool EhReinf() const { return PegarEscrituracao() == 2; }
  bool EhDomestico() const { return PegarEscrituracao() == 3; }
  bool PorEmpresa() const;
  // The button of an action, created on the form and listed as a tool button.
  fw::TnAction& CriarBotao(TnAcaoTransacao acao, const char* atalho);
  void CriarAcoesOrdenacao();
  void CriarBotaoRecibo();
  void CriarSelecionador();
  // Every column but the tick read only for the person; with `tudo`, the tick too.
  void GradeSomenteLeitura(bool tudo);
  // The cloud form actions of the profile; with `naBarra` (EFD-Reinf), those
  // the list's toolbar shows too.
  void CriarAcoesFormulario(bool naBarra);
  // The action run on the list's dataset, as the desktop button does.
  void Executar(TnAcaoTransacao acao);
  // The same in cloud mode (files offered to the session).
  void ExecutarCloud(TnAcaoTransacao acao);
  // Opens the event XML editor on the current row (the scheduled list
  // overrides it with its own editing).
  virtual void EditarXML();
  // The processed event's exclusion (the ticked rows, else the current one;
  // an EFD-Reinf list overrides it) and the rescheduling of the ticked rows.
  virtual void GerarExclusaoEvento();
  virtual void Reagendar();
  void AbrirEditorXMLComoDetalhe();

  std::vector<std::string> barra_, formulario_, listadas_;
  std::string consulta_ = kConsultaESocialTransacao;
  std::unique_ptr<report::TnRuvGerenciadorSelecionador> selecionador_;
};

// The EFD-Reinf form of an eSocial list: bookkeeping 2.
template <class E>
class TnListaReinf : public E {
 public:
  int PegarEscrituracao() const override { return 2; }
};

// The file name a cloud action writes: EVENTO_EMPRESA_TRANSACAO + suffix.
std::string NomeArquivoTransacao(const std::string& evento, int empresa, std::int64_t transacao,
                                 const std::string& sufixo);

}  // namespace ostrel
