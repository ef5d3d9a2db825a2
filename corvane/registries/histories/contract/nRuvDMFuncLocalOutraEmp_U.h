#pragma once
// The workplace and the service taker of a contract edited together: one
// row per date, with a location part (the FUNCLOCAL row of that transfer
// date) and a taker part (the FUNCOUTRAEMP row starting on it), either of
// which may be empty. The rows live in memory: they are read from the
// workplace and service-taker modules, opened by class name in import mode,
// and each save writes the two parts back through them, with the exit from
// the establishment left (TRANSFFUNCSAIDA), in one transaction: a failure
// anywhere leaves nothing written.
//
// A company without service takers (gUtilRateio) sees the location part
// only; one that synchronises both histories (gUtilSincHist) must fill both.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "corvane/frame/nRuvDMCadBase_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {
class TneSocialLabelStatus;
}  // namespace bookkeeping

namespace corvane {

inline constexpr const char* kSelecaoLocaisTomadores = "CodigoEmpresa;DataDem_MAIORIGUAL";
// The lookup twin the screen keeps in step with each save and deletion.
inline constexpr const char* kConsultaLocaisTomadores = "nRuvDCFuncLocalOutraEmp";
inline constexpr const char* kCaptionLocaisTomadores = "Histórico Locais / Tomadores de Serviço";

inline constexpr const char* kMsgCampoNulo = "O campo '%s' não pode ser Nulo!";
inline constexpr const char* kMsgLocalOuTomador = "É necessário cadastrar histórico de Local/Filial ou Tomador.";
inline constexpr const char* kMsgSincronizacao = "Empresa utiliza sincronização de Local/Filial e Tomador.";
inline constexpr const char* kMsgNaoGravou = "Não foi possível gravar o referido registro!";
inline constexpr const char* kMsgNaoExcluiuTomador = "Não foi possível excluir o histórico de tomador!";
inline constexpr const char* kMsgNaoExcluiuLocal = "Não foi possível excluir o histórico de local!";
inline constexpr const char* kMsgNovaChave = "Não existe registro com essa chave\rDeseja incluir um novo registro?";
inline constexpr const char* kMsgTipoAdmDomestico =
    "O Tipo de Admissão \"Transferência do empregado doméstico para outro representante da mesma unidade "
    "familiar\" só pode ser selecionado para funcionários com Categoria eSocial igual a \"104 - Empregado "
    "Doméstico\".";
inline constexpr const char* kMsgFilialSociedadeConta =
    "Filial configurada como Sociedade em Conta de Participação.\r As Sociedades em Conta Participação não "
    "possuem responsabilidade jurídica, portanto o registro dos funcionários deve ser realizado na Sócia "
    "Ostensiva.";
inline constexpr const char* kMsgFolhaForaTavirel =
    "Funcionário vinculado a filial configurada com Folha Fora do Tavirel. Verifique!";
inline constexpr const char* kMsgSemEventoS2206 =
    "Atenção!!! \n\rAlterações entre Tomadores, Organogramas ou novo histórico com informação igual ao anterior, "
    "não devem ser enviados ao eSocial! \n\rDesta forma, não será gerado este evento!";

// The deletion's answers when both histories are kept apart.
inline constexpr const char* kExcluirLocal = "Local/Filial";
inline constexpr const char* kExcluirTomador = "Tomador";
inline constexpr const char* kExcluirTodos = "Sim Todos";

class TnRuvDMFuncLocalOutraEmp : public TnRuvDMCadBase {
 public:
  TnRuvDMFuncLocalOutraEmp();
  ~TnRuvDMFuncLocalOutraEmp() override;

  std::string PegarVerificaSelecao() const override { return kSelecaoLocaisTomadores; }
  // The eSocial table of the screen is the workplace history's.
  std::string PegarNomeTabela() const override { return "FUNCLOCAL"; }
  bool PodeVisualizarBotaoeSocial() const override { return true; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  // Both histories are read again, then the rows built anew.
  void Refresh() override;
  void AntesConfigurar() override;
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  // The alteration goes out only when the S-2206 decision takes the row;
  // otherwise the person is told why none is made.
  void actGerarTransacaoeSocial() override;
  void GerarTransacaoeSocial(int codigoEmpresa) override;

  void nClientDataSetNewRecord() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

  // Builds the rows from the two histories, without writing.
  void CarregarDados();
  // Writes the current row's two parts through the histories, with the
  // exit row, in one transaction.
  void GravarDados();
  // Empty the row's location or taker part, without writing.
  void LimparDadosLocal();
  void LimparDadosTomador();

  // The two history modules the rows come from (null before the
  // configuration, or once closed).
  fw::TnDMClientDataSet* ModuloLocais() const;
  fw::TnDMClientDataSet* ModuloTomadores() const;
  bool UtilizaRateioEmpresa() const { return utilizaRateio_ == 1; }
  bool SincronizaHistoricos() const { return sincHistorico_ == 1; }

 private:
  class TnFonte;
  friend class TnFonte;

  bool TemLinha() const;
  fw::TnValor Empresa() const;
  fw::TnValor Contrato() const;
  fw::TnData DataTransf() const;
  bool LocalVazio() const;
  bool LocalPreenchido() const;
  bool TomadorVazio() const;
  bool TomadorPreenchido() const;
  // The location module has a saved row with the screen row's key.
  bool TemLocalGravado() const;
  // Inserting, or editing a row whose location part is not saved yet.
  bool Editavel() const;
  // The fields the screen shows in bold: the save requires them in a part
  // that is filled.
  void ChecarObrigatorios(std::string_view primeiro, std::string_view ultimo) const;
  bool FaixaVazia(std::string_view primeiro, std::string_view ultimo) const;
  void ChecarPartes();
  void PerguntarNovaChave();
  void PreencherLinhas(fw::TnClientDataSet& destino) const;
  void PreencherDoAnterior(const fw::TnField* origem);
  void ControlarTiposAdmissao();
  void ControlarCategoria();
  void ChecarDataTransfPosterior();
  void HabilitarCentroCusto();
  void HabilitarAcaoeSocial();
  void AbrirHistoricos();
  void FecharHistoricos();
  void EmTransacaoDosHistoricos(const std::function<void(fw::TnDMConexao&)>& trabalho);
  void AplicarHistoricos();
  void DescartarHistoricos();
  void GravarCategoria(fw::TnDMConexao& conexao);
  void ExcluirDosHistoricos(bool tomador, bool local, bool saida);
  bool PosicionarLocal() const;
  bool PosicionarTomador() const;
  // Whether the taker of the saved allocation differs from the one before
  // it in the taker module's order (the first allocation always does).
  bool TomadorMudou() const;
  void ChecarTemporario() const;
  void ChecarCentroCusto() const;
  void ChecarTipoAdmissaoDomestico() const;
  void ChecarSociedadeContaParticipacao() const;
  void ChecarFolhaForaTavirel() const;

  std::unique_ptr<TnFonte> fonte_;
  // The instance names of the two modules: they are found again by name, so
  // that one closed meanwhile is never used.
  std::string locais_, tomadores_;
  int sincHistorico_ = -1, utilizaRateio_ = -1;
  bool rateioGerencial_ = false;
  // Off while the screen fills or clears its own rows: their posts write
  // nothing and run no checks.
  bool gravaBanco_ = false;
  // Set once the row's checks ran before it was written (the post then
  // skips them).
  bool validado_ = false;
  fw::TnValores chaveDelete_;
  std::unique_ptr<fw::TnClientDataSet> anterior_, ultimos_, periodos_;
  // The eSocial status beside the date.
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
};

}  // namespace corvane

namespace nRuvDMFuncLocalOutraEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncLocalOutraEmp_U
