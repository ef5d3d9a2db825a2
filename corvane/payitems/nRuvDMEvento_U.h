#pragma once
// The pay-item catalogue (EVENTO), shared by every company of the database.
// Codes 1 to 4999 are the users' pay items; from 5000 up they are the
// system's own, shown read-only, as are the vacation-advance items (their
// structure codes below), which another screen maintains.
//
// Its value lists, captions and automatic code are the EVENTO entries of
// schema/catalog.tbl; what depends on the row is here:
// - a new row gets its defaults after the insert, and its fifteen
//   classification fields when the structure is left: those of the pay item
//   of lowest code with that structure, else 0 (CLASSIFRESCISAO and
//   ORIGEMDADODIRF 1); a field already filled is never overwritten;
// - a structure typed as a text that is not a code is searched by its
//   description (TnRuvDPListaEstrutura);
// - a pay item that only forms bases for others (GRAVAREVENTO "0" or
//   EVENTOFORMARBASES "1") has its incidences disabled and neutral.
#include <string>
#include <string_view>

#include <map>
#include <optional>
#include <vector>

#include "nRuvDCEventoMenor1000_U.h"
#include "nRuvORelacEventoIncid_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"

namespace corvane {

inline constexpr const char* kMascaraEstrutura = "99.99.99.99.99.99.99";
inline constexpr const char* kMsgNenhumaEstrutura = "Nenhuma estrutura localizada!";
inline constexpr const char* kSemProcessoPersonalizado = "Nenhum Processo Personalizado Encontrado = 0";
// The host setting naming the folder of the custom procedures (*.npd): the
// global parameter, else the environment of the host.
inline constexpr const char* kParamCaminhoProcessos = "gCaminhoProcessos";
inline constexpr const char* kAmbienteCaminhoProcessos = "TAVIREL_PROCESSOS";

// The fields a new pay item takes from the first pay item of its structure.
inline constexpr const char* kCamposClassificacao[] = {
    "SALFIXO",       "SALCONTRIB",       "SALADIC",        "SALCOMIS",         "SALHORAEXTRA",
    "SAL1TERCFERIAS", "REMUNERACAO",     "REMUNRESCISAO",  "CLASSIFRESCISAO",  "ORIGEMDADODIRF",
    "LOCALINFORMEDIRF", "FORMAINFORMEDIRF", "REMUNCAGED",  "REMUNSEGDESEMPPENANT", "REMUNSEGDESEMPULT"};

// Whether the pay item may be changed here: a user code, and not one of the
// vacation-advance items.
bool EventoEditavel(int codigoEvento, int codigoProced, std::string_view codigoEstrut);

// The system's texts of the pay-item save.
inline constexpr const char* kMsgCodigoEventoMaiorZero = "O Código do Evento deve ser maior que Zero.";
inline constexpr const char* kMsgEstruturaAnalitica = "Estrutura deve ser do Tipo Analítica!";
inline constexpr const char* kMsgValorMinimoMaximo = "Valor Mínimo não pode ser maior que Valor Máximo!";
inline constexpr const char* kMsgHomolognet5 =
    "Relacione o Evento Homolognet com o código '1'. As horas trabalhadas no mês, código '5', são extraidas da "
    "referência dos eventos relacionados com o código '1'";
inline constexpr const char* kMsgHomolognet1 =
    "Relacione o Evento Homolognet com o código '30050'. O código '1' deve ser utilizado apenas no evento ";
inline constexpr const char* kMsgProced15Professores =
    "Atenção: O procedimento 15 não será mais utilizado para a Nova forma de calcular Professores. Para eventos "
    "que calculam os novos contratos deve se utilizar o Procedimento 01 com as estruturas normais de horistas.";
inline constexpr const char* kMsgEstruturaProfessores =
    "Atenção: A estrutura selecionada não será mais utilizada para a Nova forma de calcular Professores. Para "
    "eventos que calculam os novos contratos deve se utilizar as estruturas de horas normais.";
inline constexpr const char* kMsgEstruturaUnica = "Somente pode existir um Evento com esta Estrutura!";
inline constexpr const char* kMsgInNaturaNaBase =
    "Evento com procedimento In-Natura (33) não pode estar na base e outro evento!";
inline constexpr const char* kMsgEventosInternos =
    "Os Eventos acima de %d não podem ser incluídos! São internos do Sistema.";
inline constexpr const char* kMsgExcluirEventoInterno = "Os Evento acima de 4999 não podem ser excluídos!";
inline constexpr const char* kMsgTabelaContabil =
    "Falta Informar a \"Tabela Contábil\" que é utilizada para a \"Contabilização\" !\r\nContinuar mesmo assim ?";
inline constexpr const char* kMsgIncidenciaCPDescontinuada =
    "As incidências tributárias da Previdência Social 23,24 e/ou 61 foram descontinuadas, revise.";
inline constexpr const char* kMsgIncidenciaDivergente =
    "O Campo de Incidência para o eSocial está Diferente da Sugestão do Sistema.";
inline constexpr const char* kMsgOrdenarEventosConcluido = "Ordenar Eventos concluído com sucesso!";
inline constexpr const char* kMsgMotivoAlteracao = "Necessário informar o motivo da alteração!";
// The motive and validity start of a version, asked before a change the
// eSocial rubric table reports is written.
inline constexpr const char* kPerguntaMotivoAlteracao = "Motivo Alteração";
inline constexpr const char* kLegendaRevisaoIncidencias = "Revisão Incidências";
inline constexpr const char* kLegendaAlteracaoLegal = "Alteração Legal";
inline constexpr const char* kPerguntaDataHistorico = "Data Inicial Vigência";
inline constexpr const char* kPerguntaCompetenciaVigencia = "Competência Inicial Vigência (mm/aaaa)";
inline constexpr const char* kMsgCompetenciaVigenciaInvalida = "Competência Inicial Vigência inválida: ";

// The result of "Ordenar Eventos": the pay items that share one of the
// vacation-advance structures, grouped (structure, its description, how many).
struct TnEstruturaRepetida {
  std::string codigo;
  std::string descricao;
};
std::string MensagemOrdenarEventos(const std::vector<TnEstruturaRepetida>& repetidas);

// The structures only one pay item may have, on insert and on edit.
bool EstruturaUnicaNaInclusao(std::string_view estrutura);
bool EstruturaUnicaNaAlteracao(std::string_view estrutura);
// The rubric nature a structure suggests; nullopt: none (left as it is).
std::optional<int> NaturezaDaEstrutura(std::string_view estrutura);
// Whether the active company (gCodigoEmpresaAtiva, else gCodigoEmpresa; with
// none, any company of the installation) is on the simplified eSocial layout, whose S-1010 has no union-contribution
// incidence (codIncSIND): the field is then neither enabled nor required.
// The field expressions read it as HABILITAINCIDESOCIALCONTRSIND.
bool EhIncidenciaCONTRSINDValidaLeiauteSimplificado();

class TnRuvDMEvento : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void AtualizarAcoesModulo() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;

  // The structure code a typed filter finds (a code with commas or points,
  // or words of the description); empty when no single structure matches.
  std::string ProcurarApelido(std::string_view filtro);
  // The custom procedures' drop-down from the host's folder of *.npd files.
  void BuscarProcedPersonalizado();
  bool Editavel() const { return editavel_; }
  // "Ordenar Eventos" (F6): the calculation order recomputed now.
  void OrdenarEventos();
  // A recomputation this module made due, run when it closes.
  bool OrdenarEventosPendente() const { return ordem_.Pendente(); }
  // The incidences the current row's switches suggest.
  const TnRuvORelacEventoIncid& EventoIncid() const { return eventoIncid_; }
  void AtualizaCursorEvento() { eventoIncid_.AtualizaCursorEvento(nClientDataSet()); }

 private:
  bool EmEdicao() const;
  void ConfigurarEventoInteiro();
  void ConfigurarGravarEvento();
  void ConfigurarDirf();
  void ConfigurarProcedimento();
  void CopiarClassificacaoDaEstrutura();
  void DigitarEstrutura(fw::TnField& campo, std::string_view texto);
  void MostrarEventoHistorico();
  void MarcarOrigem();
  void ConfigurarESocial();
  void SugerirIncidencias();
  void SugestarNaturezaRubrica();
  // The save's checks, in their order.
  void ValidarGeral();
  void ValidarESocial();
  void PerguntarDivergencias();
  void ChecarEstruturaUnica(bool inclusao);
  bool MudouCampoDaOrdem() const;
  void CarimbarConferencia();
  void PerguntarTabelaContabil();
  // The version of a change the S-1010 watches: asked now, written with the row.
  bool MudouCampoVigiadoS1010() const;
  void PerguntarVersao();
  void GravarVersaoDoEvento(fw::TnDelta& delta);

  bool editavel_ = true;
  TnRuvORelacEventoIncid eventoIncid_;
  payroll::TnOrdemEventosPendente ordem_;
  // The answers for the version of a pay item being saved, by code.
  std::map<int, std::map<std::string, std::string>> versoes_;
};

// The general pay-item lookup: every pay item, system ones included.
class TnRuvDCEvento : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEvento_U
