#pragma once
// The workplace history of a contract (FUNCLOCAL): the establishment and the
// organisational unit in force from each transfer date, with the
// registration-book data and the admission kinds. A transfer between
// establishments records the worker's exit from the one left
// (TRANSFFUNCSAIDA) and resets the contract's regional minimum wage.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "nRuvDMCDSDataInicial_U.h"
#include "platform/payroll/rules/nExportacaoVex_U.h"

namespace corvane {

inline constexpr const char* kSelecaoLocais = "CodigoEmpresa;DataDem_MAIORIGUAL;DataTransf_MAIORIGUAL";

// TIPOTRANSF: a move to another establishment, or within the same one.
inline constexpr int kTransfFilial = 1;
inline constexpr int kTransfOrganograma = 2;
// CAGED admission kind of a worker coming from another establishment.
inline constexpr const char* kCagedTransferenciaEntrada = "70";
// SEFIP exit code of the establishment left.
inline constexpr const char* kSefipSaidaTransferencia = "N1";

inline constexpr const char* kMsgFilialSCP =
    "Filial configurada como Sociedade em Conta de Participação não pode ser utilizada.";
inline constexpr const char* kMsgOrganogramaNulo = "Classificação do Organograma não pode ser nula!";
inline constexpr const char* kMsgFilialInvalida = "Código da Filial Inválido!";
inline constexpr const char* kMsgDataHoraCadastroVazia = "Data/Hora de Cadastro não pode ser vazia!";
inline constexpr const char* kMsgDataTransfVazia = "Data de Transferência não pode ser vazia!";
inline constexpr const char* kMsgAdmCagedInvalida = "Tipo de Admissão Caged Inválida!";
inline constexpr const char* kMsgAdmRaisInvalida = "Tipo de Admissão Rais Inválida!";
inline constexpr const char* kMsgDataTransfMenor =
    "Data de Transferência não pode ser menor que transferência já informada!";
inline constexpr const char* kMsgDepoisDaRescisao = "Não é permitido a inclusão do registro superior a data de rescisão";
inline constexpr const char* kMsgPrimeiroDeFilial = "O Tipo da Transferência deve ser de FILIAL p/ o 1º registro";
inline constexpr const char* kMsgDeveSerFilial = "O Tipo da Transferência deve ser de FILIAL";
inline constexpr const char* kMsgDeveSerOrganograma = "O Tipo da Transferência deve ser de ORGANOGRAMA";
inline constexpr const char* kMsgCategoriaMinimoRegional =
    "Atenção, Favor configurar a\r\nCategoria do Mínimo Regional no Cadastro do Funcionário";
// The control beside the motive, not a column of the row: the contract's
// regional-minimum category once the establishment in force changes.
inline constexpr const char* kCampoCategoriaMinReg = "CODIGOCATEG";
inline constexpr const char* kLabelCategoriaMinReg = "Categoria Mínimo Regional";
inline constexpr const char* kMsgCategoriaMinRegInvalida =
    "Categoria do Mínimo Regional não cadastrada para o estado do funcionário!";
inline constexpr const char* kMsgAvaliarFichaRegistro =
    "Favor avaliar quanto a numeração da ficha registro, pois este funcionário já possuía um número para ele, "
    "poderá haver problema se já incluídos outros funcionários.";

bool TipoAdmCagedValido(const std::string& tipo);
bool TipoAdmRaisValido(int tipo);

// The workplace statements other screens of the same rows run: the
// contract's rows latest first, the row before a date, the row in force on a
// date, and the calculation periods that took a row.
inline constexpr const char* kSQLFuncLocal03 = "FuncLocal03";
inline constexpr const char* kSQLFuncLocal05 = "FuncLocal05";
inline constexpr const char* kSQLFuncLocal12 = "FuncLocal12";
inline constexpr const char* kSQLFuncPerCalculoLocal = "FuncPerCalculoLocal";

// The exit from the establishment left on a transfer date (TRANSFFUNCSAIDA),
// written again for the row of that date: the old one goes and, for a
// branch transfer with the CAGED entry by transfer (TIPOTRANSF 1, CAGED
// "70"), the establishment in force the day before (or, without one, the
// row's own) is left with the SEFIP code "N1". A failure carries the
// writer's name before its message.
void GravarSaidaTransferencia(fw::TnDMConexao& conexao, const fw::TnValor& empresa, const fw::TnValor& contrato,
                              const fw::TnData& data, const fw::TnValor& estab, const fw::TnValor& tipoTransf,
                              const fw::TnValor& tipoAdmCaged);

// RAIS admission kind of a worker coming from another establishment.
inline constexpr int kRaisTransfSemOnus = 4;

// The columns a row takes from the previous row in the same establishment,
// and those a transfer to another one sets (ValorDoLocalAnterior).
inline constexpr const char* kCamposLocalMesmaFilial[] = {"LIVROREG",    "FOLHALIVROREG", "FICHAREG", "DATAHORACADAST",
                                                          "TIPOADMRAIS", "TIPOADMCAGED",  "TIPOTRANSF"};
inline constexpr const char* kCamposLocalTransferencia[] = {
    "LIVROREG",     "FOLHALIVROREG", "FICHAREG",      "DATAHORACADAST", "TIPOADMRAIS",
    "TIPOADMCAGED", "TIPOAFASTRAIS", "TIPOAFASTCAGED", "TIPOAFASTSEFIP", "TIPOTRANSF"};

// The regional-minimum category control of a screen of workplace rows: its
// caption, lookup and message, shown disabled until a transfer opens it.
void ConfigurarCampoCategoriaMinReg(fw::TnDMClientDataSet& dm);

// The contract's regional-minimum state (FUNCIONARIO), empty when none, and
// whether that state has regional-minimum categories to choose from.
std::string EstadoMinimoRegionalContrato(const fw::TnValor& empresa, const fw::TnValor& contrato);
bool ContratoTemCategoriasMinReg(const fw::TnValor& empresa, const fw::TnValor& contrato);
// Sets the contract's regional-minimum state and category (both null: none).
inline constexpr const char* kSQLFuncContratoUpd = "FuncContratoUpd";

// Whether a row in establishment `estab` continues the row before it
// (anterior; nullptr: none) in the same establishment.
bool MesmaFilialDoAnterior(const fw::TnClientDataSet* anterior, const fw::TnValor& estab);
// The value a row's field takes from the row before it: in the same
// establishment that row's value (TIPOTRANSF an organisational move); in
// another one, or as the first row, a branch transfer's (empty book data,
// now as the registration moment, RAIS 4, CAGED 70, exit codes 31, 80 and
// N3). nullopt for a field the previous row does not decide. The screen's
// fill and the expression function CONTROLAVALORFUNLOCAL(company, contract,
// date, establishment, "FIELD_" + field, 0) both give it.
std::optional<fw::TnValor> ValorDoLocalAnterior(const fw::TnClientDataSet* anterior, const fw::TnValor& estab,
                                            std::string_view campo);

class TnRuvDMFuncLocal : public TnRuvDMCDSDataInicial {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoLocais; }
  void DataModuleCreate() override;
  // The service takers show under the rows of a company that apportions.
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void AntesConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  // The first row of a contract (no row before it) cannot be deleted from
  // the screen.
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void DataModuleDestroy() override;
  // The contract's alteration (S-2206): a saved row, new or changed, that
  // moves the worker to another establishment than the one in force the
  // day before, keyed by the contract and the transfer date.
  bool GerarTransacaoParaRegistro(const fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  int PegarTipoOperacao(fw::TnUpdateKind kind) override;
  std::string CamposChaveeSocial() const override;
  fw::TnValor ValorChaveForaDaLinha(std::string_view campo, const std::vector<bookkeeping::TnCampoOperacao>& campos) override;
  // The category lookup lists the categories of the contract's state only.
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  // What the web client's form needs besides the fields: whether the
  // registration is computerised ({"gRegistroInformat": "1"}), which locks
  // the registration-book fields.
  std::string PegarJsonConfigExtra() const;

 private:
  fw::TnData DataTransf() const;
  void TravarTiposAdmissao(const fw::TnClientDataSet* anterior);
  // What the row shown allows: its admission kinds typed, its deletion.
  void ControlarPelaLinhaMostrada();
  // The row before this one's transfer date (FuncLocal05), or null.
  fw::TnClientDataSet* LocalAnterior();
  void PreencherDoAnterior(bool peloEstabelecimento);
  void ChecarDataTransfPosterior();
  void NumerarFichaRegistro();
  void ChecarTiposTransferencia();
  bool EstabelecimentoMudou() const;
  // The open list of takers under the rows shows the current row's own
  // allocation (the list deletes it with the row).
  bool ListaMostraTomadorDaLinha();
  void AtualizarMinimoRegional(const fw::TnDelta& delta, fw::TnUpdateKind kind);
  // The establishment in force changes with the row: a new one in another
  // establishment than the row before it (or the first), or an edited
  // establishment.
  bool MudaFilialEmVigor();
  // The contract's regional-minimum state (FUNCIONARIO), empty when none.
  std::string EstadoMinimoRegional() const;
  // The category control is offered only when the establishment in force
  // changes and the contract's state has categories; otherwise it is
  // emptied and locked.
  void ControlarCategoria();
  // Before the post: what the save does to the contract's regional minimum.
  void GuardarEscolhaCategoria();

  // Set before the post, read in the save: whether the establishment in
  // force changes, and the category the person chose (0: none).
  bool mudaFilial_ = false;
  int categoria_ = 0;

  // Deleted rows whose allocation the open list of takers deletes.
  std::set<fw::TnData> tomadoresNaLista_;
  std::unique_ptr<fw::TnClientDataSet> anterior_, ultimos_, periodos_;
  std::shared_ptr<payroll::IExportacaoVex> exportacao_ = payroll::TnRuvExportacaoVex::New();
};

// The lookup twin, with the worker's name; subsystems' date finders open it
// by name.
class TnRuvDCFuncLocal : public TnRuvDCCDSDataInicial {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoLocais; }
};

}  // namespace corvane

namespace nRuvDMFuncLocal_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncLocal_U
