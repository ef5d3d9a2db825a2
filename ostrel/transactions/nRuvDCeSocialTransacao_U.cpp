#include "nRuvDCeSocialTransacao_U.h"

#include <string_view>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr std::string_view kSqlGradeTransacoes =
    "select t_t.CODIGOEMPRESA, t_t.CODIGOESOCIALTRANSACAO, t_t.ESCRITURACAO, t_t.DATA, t_t.DATAENVIO, t_t.OPERACAO, "
    "t_t.PROTOCOLO, t_t.PROTOCOLORETIF, t_t.EVENTO, t_t.IDEVENTO, t_t.TIPOENVIO, t_t.ORIGEMTRANSACAO, "
    "t_t.CODIGOUSUARIO, t_t.DATAHORALCTO, t_t.CODIGOESOCIALTRANSACAOSUB, t_t.STATUS, t_t.TIPOAMBIENTE, "
    "t_t.CODIGORESPOSTAESOCIAL, t_t.CODIGOESOCIALTRANSACAOLOTE, t_t.RECIBO, t_t.CODIGOESOCIALTRANSACAORETIF, "
    "t_t.EVENTOLOTE, t_t.DATAINICIALENVIO, t_t.CODIGOESOCIALTRANSACAOPRECED, t_t.DATAINICIOVALIDADE, "
    "t_t.ORIGEMDADO, t_t.IMPORTACAOSST, t_t.NOMEARQIMPORTACAO, t_t.DATARETORNO from ESOCIALTRANSACAO t_t "
    "where ((t_t.ESCRITURACAO = :pEscrituracao) and (:pEscrituracao = 2)) or "
    "((t_t.ESCRITURACAO in (1, 3)) and (:pEscrituracao = 1)) ORDER BY CODIGOEMPRESA,CODIGOESOCIALTRANSACAO";

// Both lookups read the same statement; only their menu item differs.
constexpr TnFatosClasse FatosConsultaTransacoes(TnCategoriaMenu categoria, std::string_view caption) {
  return {.categoria = categoria,
          .caption = caption,
          .ordem = 9,
          .direito = TnDireitoClasse::NaoControlado,
          .modulo = 0,
          .disponivel = menu::NaFolhaOuFiscal,
          .tipoObjeto = kTipoClasseConsulta,
          .tabela = "ESOCIALTRANSACAO",
          .sql = kSqlGradeTransacoes,
          .indice = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"};
}
constexpr TnFatosClasse kFatosTransacaoESocial =
    FatosConsultaTransacoes(menu::kConsultaTransacoesESocial, "Transações - eSocial");
constexpr TnFatosClasse kFatosTransacaoReinf = FatosConsultaTransacoes(menu::kConsultasReinf, "Transações - Reinf");

constexpr const char* kFormatoDataHora = "dd/mm/yyyy h:nn:ss";

struct TnColunaGrade {
  const char* campo;
  const char* legenda;  // null: the dictionary's
  bool visivel = true;
  const char* formato = nullptr;
};

// The grid as the lookup shows it; the columns not named here keep the
// dictionary's caption.
const TnColunaGrade kColunasGradeTransacoes[] = {
    {"CODIGOESOCIALTRANSACAO", "Transação"},
    {"ESCRITURACAO", "Escrituração", false},
    {"DATA", "Data Geração"},
    {"DATAENVIO", "Data Envio", true, kFormatoDataHora},
    {"DATAHORALCTO", "Data/Hora", true, kFormatoDataHora},
    {"DATARETORNO", "Data Retorno", true, kFormatoDataHora},
    {"OPERACAO", "Operação"},
    {"PROTOCOLO", "Protocolo Envio"},
    {"PROTOCOLORETIF", "Protocolo Retificação"},
    {"EVENTO", " Evento"},
    {"IDEVENTO", "Id do Evento"},
    {"ORIGEMTRANSACAO", "Origem da Transação", false},
    {"CODIGOUSUARIO", "Usuário"},
    {"CODIGOESOCIALTRANSACAOSUB", "Transação Substituta"},
    {"STATUS", "Situação do Evento"},
    {"TIPOAMBIENTE", "Ambiente"},
    {"CODIGOESOCIALTRANSACAORETIF", "Transação a ser Retificada"},
    {"ORIGEMDADO", "Origem Dado"},
    {"IMPORTACAOSST", "Importação do SST"},
    {"NOMEARQIMPORTACAO", "Nome do Arquivo Importado", false},
    {"TIPOENVIO", nullptr, false},
    {"EVENTOLOTE", nullptr, false},
    {"DATAINICIALENVIO", "Data/Hora Início Envio", false},
    {"CODIGOESOCIALTRANSACAOPRECED", "Transação Precedente", false},
};

}  // namespace

int TnRuvDCeSocialTransacao::Escrituracao() const { return static_cast<int>(TnEscrituracao::eSocial); }

int TnRuvDCEFDReinfTransacao::Escrituracao() const { return static_cast<int>(TnEscrituracao::EFDReinf); }

void TnRuvDCeSocialTransacao::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  parametros.Adicionar("pEscrituracao", Escrituracao());
}

void TnRuvDCeSocialTransacao::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  TnClientDataSet& ds = nClientDataSet();
  for (const TnColunaGrade& c : kColunasGradeTransacoes) {
    TnField* f = ds.FindField(c.campo);
    if (!f || (campo && campo != f)) continue;
    if (c.legenda) f->DisplayLabel = c.legenda;
    f->Visible = c.visivel;
    if (c.formato) f->DisplayFormat = c.formato;
  }
  if (TnField* origem = ds.FindField("ORIGEMDADO"); origem && (!campo || campo == origem)) origem->ReadOnly = true;
}

}  // namespace ostrel

namespace nRuvDCeSocialTransacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDCeSocialTransacao>(ostrel::kFatosTransacaoESocial),
                                   fw::Classe<ostrel::TnRuvDCEFDReinfTransacao>(ostrel::kFatosTransacaoReinf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCeSocialTransacao_U
