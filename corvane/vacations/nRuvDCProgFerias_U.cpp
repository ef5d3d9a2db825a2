#include "nRuvDCProgFerias_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nSelecaoProgFerias_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosConsultaProgFerias{.categoria = menu::kConsultaFerias,
                                                 .caption = kCaptionConsultaProgFerias,
                                                 .ordem = 60,
                                                 .direito = TnDireitoClasse::NaoControlado,
                                                 .tipoObjeto = kTipoClasseConsulta,
                                                 .tabela = "PROGFERIAS",
                                                 .sql = kSQLConsultaProgFerias,
                                                 .indice = kIndiceConsultaProgFerias};

struct TnColuna {
  const char* nome;
  const char* legenda;
  const char* hint;
};
constexpr TnColuna kColunas[] = {{"NOMEFUNC", "Nome", "Nome do Funcionário"},
                                 {"DATAINICIAL", "Data Inicial", nullptr},
                                 {"INICPROGFERIAS", "Início Férias", nullptr},
                                 {"FIMPROGFERIAS", "Fim Férias", nullptr},
                                 {"RECIBOFERIAS", "Recibo Férias", nullptr}};

}  // namespace

// ---------------------------------------------------------------- module

// The same widening as the schedule's, on this statement's alias.
std::optional<std::string> TnRuvDCProgFerias::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto propria = CondicaoSelecaoProgFerias(nome, alias)) return propria;
  return TnDMConsultaRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDCProgFerias::DataModuleCreate() {
  TnDMConsultaRescisao::DataModuleCreate();
  TnClientDataSet& ds = nClientDataSet();
  for (const TnColuna& c : kColunas) {
    if (TnField* f = ds.FindField(c.nome)) f->DisplayLabel = c.legenda;
    if (!TemDefinicao(c.nome)) continue;
    TnFieldDefinicao& def = GetDefinicao(c.nome);
    def.SetDisplayLabel(c.legenda);
    if (c.hint) def.SetHint(c.hint);
  }
  if (TemDefinicao("SEQRECIBOFERIAS")) GetDefinicao("SEQRECIBOFERIAS").SetVisible(false);
  if (TnField* seq = ds.FindField("SEQRECIBOFERIAS")) seq->Visible = false;
}

// ---------------------------------------------------------------- status

int CodigoReciboFerias(std::string_view texto) {
  const std::string t = EmMaiusculas(ApararEspacos(texto));
  if (t.empty() || t == EmMaiusculas(kSemRecibo)) return kCodigoSemRecibo;
  if (t == EmMaiusculas(kComRecibo)) return kCodigoComRecibo;
  return kCodigoReciboParcial;
}

std::string ReciboFeriasDaProgramacao(int empresa, int contrato, TnData dataInicial, TnData inicProgFerias) {
  const std::string sql = AcrescentarCondicao(
      kSQLConsultaProgFerias,
      "T_T.CodigoEmpresa = :PCodigoEmpresa and T_T.CodigoFuncContr = :PCodigoFuncContr and T_T.DataInicial = "
      ":PDataInicial and T_T.InicProgFerias = :PInicProgFerias");
  auto cur = ExecutarSQLRO(sql, TnParametros{{"PCodigoEmpresa", empresa},
                                             {"PCodigoFuncContr", contrato},
                                             {"PDataInicial", dataInicial},
                                             {"PInicProgFerias", inicProgFerias}});
  if (cur->IsEmpty()) return kSemRecibo;
  return std::string(ApararEspacos(cur->FieldByName("RECIBOFERIAS").ComoString()));
}

int SituacaoReciboProgFerias(int empresa, int contrato, TnData dataInicial, TnData inicProgFerias) {
  return CodigoReciboFerias(ReciboFeriasDaProgramacao(empresa, contrato, dataInicial, inicProgFerias));
}

}  // namespace corvane

namespace nRuvDCProgFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCProgFerias>(corvane::kFatosConsultaProgFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCProgFerias_U
