#include "nCatalogoFormula_U.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

// ---- Formula types ----

std::vector<TnTipoFormula> TiposFormula() {
  std::vector<TnTipoFormula> tipos;
  for (const TnNomeValor& item : TnDicionario::Instancia()->Entrada("TIPOEVENTOBASE").nomesValores.Itens())
    tipos.push_back({item.legenda, item.valor, LerTipoFormula(item.valor).value_or(0)});
  return tipos;
}

std::optional<int> LerTipoFormula(std::string_view valor) {
  valor = ApararEspacos(valor);
  int numero = 0;
  const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), numero);
  if (valor.empty() || erro != std::errc() || fim != valor.data() + valor.size() || numero < 0) return std::nullopt;
  return numero;
}

std::string TextoTipoFormula(int tipo) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d", tipo);
  return texto;
}

TnAlvosAcrescimo AlvosAcrescimo(int tipo) {
  switch (tipo) {
    case kFormulaAcrescentarBaseReferencia: return {false, true, true};
    case kFormulaAcrescentarValorBase: return {true, false, true};
    case kFormulaAcrescentarValorReferencia: return {true, true, false};
    case kFormulaAcrescentarTudo: return {true, true, true};
    case kFormulaAcrescentarBase: return {false, false, true};
    case kFormulaAcrescentarReferencia: return {false, true, false};
    case kFormulaAcrescentarValor: return {true, false, false};
    default: return {};
  }
}

// ---- The menu ----

namespace {

using G = TnGrupoFormula;

constexpr std::array<TnDescricaoGrupo, 8> kGrupos{{
    {G::Condicoes, "Condições", "Condições para utilizar nas Fórmulas"},
    {G::Eventos, "Eventos", "Fórmulas que tratam de Eventos"},
    {G::CargasHorarias, "Cargas Horárias", "Fórmulas que tratam de Carga Horária"},
    {G::Dias, "Dias", "Fórmulas que tratam de Dias"},
    {G::Horas, "Horas", "Fórmulas que tratam de Horas"},
    {G::Avos13, "Avos de 13º", "Fórmulas que tratam de Avos de 13º"},
    {G::Colaborador, "Colaborador", "Idade"},
    {G::Personalizados, "Personalizados", "Referências que trazem valores de campos"},
}};

struct TnFuncaoMenu {
  std::string_view nome, inserir, legenda, dica;
  G grupo;
};

// Templates and captions of the condition and pay-item functions.
constexpr TnFuncaoMenu kFuncoes[] = {
    {"condIF", "condIF(Condição; Valor 1; valor 2)",
     "condIF(Condição; Valor 1; Valor 2): Se a condição verdadeira retorna Valor 1, do contrário, Valor 2",
     "condIF: Se a condição for verdadeira retorna Valor 1 caso contrário Valor 2", G::Condicoes},
    {"condAND", "condAND(Condição 1; Condição 2)",
     "condAND(Condição 1; Condição 2): Retorna 1 se as duas forem verdadeiras e 0 se uma delas for falsa",
     "condAND: Retorna 1 se as duas forem verdadeiras e 0 se uma delas for falsa", G::Condicoes},
    {"condOR", "condOR(Condição 1; Condição 2)",
     "condOR(Condição 1; Condição 2): Retorna 1 caso uma delas for verdadeira e 0 se forem falsas",
     "condOR: Retorna 1 caso uma delas for verdadeira e 0 se forem falsas", G::Condicoes},
    {"condMAIOR", "condMAIOR(Valor 1; Valor 2)",
     "condMAIOR(Valor 1; Valor 2): Retorna 1 se o Valor 1 for maior que o Valor 2 e 0 se for menor ou igual",
     "condMAIOR: Retorna 1 se o Valor 1 for maior que o Valor 2 e 0 se for menor ou igual", G::Condicoes},
    {"condMAIORIGUAL", "condMAIORIGUAL(Valor 1; Valor 2)",
     "condMAIORIGUAL(Valor 1; Valor 2): Retorna 1 se o Valor 1 for maior ou igual que o Valor 2 e 0 se for menor",
     "condMAIORIGUAL: Retorna 1 se o Valor 1 for maior ou igual que o Valor 2 e 0 se for menor", G::Condicoes},
    {"condMENOR", "condMENOR(Valor 1; Valor 2)",
     "condMENOR(Valor 1; Valor 2): Retorna 1 se o Valor 1 for menor que o Valor 2 e 0 se for maior ou igual",
     "condMENOR: Retorna 1 se o Valor 1 for menor que o Valor 2 e 0 se for maior ou igual", G::Condicoes},
    {"condMENORIGUAL", "condMENORIGUAL(Valor 1; Valor 2)",
     "condMENORIGUAL(Valor 1; Valor 2): Retorna 1 se o Valor 1 for menor ou igual ao Valor 2 e 0 se for maior",
     "condMENORIGUAL: Retorna 1 se o Valor 1 for menor ou igual ao Valor 2 e 0 se for maior", G::Condicoes},
    {"condIGUAL", "condIGUAL(Valor 1; Valor 2)",
     "condIGUAL(Valor 1; Valor 2): Retorna 1 se o Valor 1 for igual ao Valor 2 e 0 se for diferente",
     "condIGUAL: Retorna 1 se o Valor 1 for igual ao Valor 2 e 0 se for diferente", G::Condicoes},
    {"condIN", "condIN(Valor 1; Valor 2; Valor 3; ...)",
     "condIN(Valor 1; Valor 2; Valor 3; ...): Retorna 1 se o Valor 1 for igual a qualquer outro valor da lista",
     "condIN: Retorna 1 se o Valor 1 for igual a qualquer outro valor da lista", G::Condicoes},
    {"condBETWEEN", "condBETWEEN(Valor 1; Valor 2; Valor 3)",
     "condBETWEEN(Valor 1; Valor 2; Valor 3): Retorna 1 se o Valor 1 estiver entre o Valor 2 e o Valor 3",
     "condBETWEEN: Retorna 1 se o Valor 1 estiver entre o Valor 2 e o Valor 3", G::Condicoes},
    {"EventoTipo", "EventoTipo(CodigoEvento ; Tipo)", "EventoTipo (Evento pelo Tipo)", "Evento pelo Tipo", G::Eventos},
    {"EventoBase", "EventoBase(CodigoEvento)", "EventoBase (Base do Evento)", "Base do Evento", G::Eventos},
    {"EventoReferencia", "EventoReferencia(CodigoEvento)", "EventoReferencia (Referência do Evento em minutos)",
     "Referência do Evento", G::Eventos},
    {"EventoValor", "EventoValor(CodigoEvento)", "EventoValor (Valor do Evento)", "Valor do Evento", G::Eventos},
};

// A situation function: "Nome(Código Situação)", caption "Nome (dica)".
struct TnFuncaoSituacao {
  std::string_view nome, dica;
};
constexpr TnFuncaoSituacao kDiasAfastamento{"DiasAfastamentoNoAno", "Dias por Situação"};
constexpr TnFuncaoSituacao kHorasSituacao[] = {
    {"HorasDiurnasSituacao", "Horas Diurnas por Situação"},
    {"HorasNoturnasSituacao", "Horas Noturnas por Situação"},
};

// A variable: name, description, and a hint only where it differs from the
// description.
struct TnVariavelMenu {
  std::string_view nome, descricao, dica = {};
};

constexpr TnVariavelMenu kCargasHorarias[] = {
    {"CargaHoraDia", "Carga Horária Diária"},
    {"CargaHoraMensal", "Carga Horária Mensal"},
    {"CargaHoraMensalReal", "Carga Horária total real do mês"},
};

constexpr TnVariavelMenu kDias[] = {
    {"DiasDSR", "Dias de DSR no mês"},
    {"DiasDSRAvalSit", "Dias de DSR no mês Aval. Situação"},
    {"DiasDSRFeriados", "Dias de DSR em feriados"},
    {"DiasDSRFeriadosAvalSit", "Dias de DSR em feriados Aval. Situação"},
    {"DiasDSRPerder", "Dias de DSR Perdidos"},
    {"DiasDSRPerderAvalSit", "Dias de DSR Perdidos Aval. Situação"},
    {"DiasNormais", "Dias Normais"},
    {"DiasNormaisPerdeDSR", "Dias Normais perde DSR"},
    {"DiasNormaisPerdeDSRAvalSit", "Dias Normais perde DSR Aval. Situação"},
    {"DiasMes", "Dias no Mês"},
    {"DiasMesAnterior", "Dias no Mês Anterior"},
    {"DiasAuxDoenca", "Dias Auxilo Doença no Ano"},
    {"DiasLicMat", "Dias Licença Maternidade no Ano"},
    {"DiasLicMatProrrog", "Dias Licença Maternidade Prorrogação no Ano"},
};

// Inserted under another name and shown by their description alone.
struct TnVariavelEscala {
  std::string_view nome, inserir, descricao;
};
constexpr TnVariavelEscala kDiasEscala[] = {
    {"DiasCompensado", "vDiaCompensado", "Dias Compensados dentro da escala do funcionário"},
    {"DiasFolga", "vDiaFolga", "Dias Folgas  dentro da escala do funcionário"},
};

// The hour variables: "Horas" + kind + period, in menu order.
struct TnParteNome {
  std::string_view nome, descricao;
};
constexpr TnParteNome kTiposHora[] = {
    {"", ""},
    {"Faltas", "Faltas"},
    {"Suspensao", "Suspensão"},
    {"Normais", "Normais"},
    {"DSR", "DSR"},
    {"DSRFeriado", "DSR Feriados"},
    {"DSRSuspensao", "DSR Suspensão"},
    {"Uteis", "Úteis"},
};
constexpr TnParteNome kPeriodosHora[] = {
    {"Diurnas", "Diurnas"},
    {"Noturnas", "Noturnas"},
    {"Total", "Diurnas + Noturnas"},
};

constexpr TnVariavelMenu kAvos13[] = {
    {"Avos13LicMat", "Avos de 13º Licença Maternidade"},
    {"Avos13LicMatProrrog", "Avos de 13º Licença Maternidade Prorrogação"},
    {"Avos13AcidTrab", "Avos de 13º Acidente de Trabalho"},
    {"Avos13AuxDoenca", "Avos de 13º Auxílio Doença"},
    {"Avos13", "Avos de 13º"},
    {"Avos13ComLicMat", "Avos de 13º + Licença Maternidade"},
    {"Avos13API", "Avos de 13º Aviso Prévio Indenizado"},
    {"Avos13APP", "Avos de 13º Aviso Prévio Proporcional"},
    {"Avos13ServMilitar", "Avos de 13º Serviço Militar", "Avos de 13º Aviso Serviço Militar"},
};

constexpr TnVariavelMenu kColaborador[] = {
    {"IdadeEmAnoColaborador", "Idade em ano do colaborador em comparação ao último dia do Cálculo"},
};

std::string S(std::string_view v) { return std::string(v); }

void AdicionarVariavel(std::vector<TnItemFormula>& itens, std::string_view nome, std::string_view descricao,
                       std::string_view dica, G grupo) {
  itens.push_back({S(nome), "v" + S(nome), S(nome) + " (" + S(descricao) + ")", S(dica.empty() ? descricao : dica),
                   grupo, TnTipoItemFormula::Variavel});
}

void AdicionarVariaveis(std::vector<TnItemFormula>& itens, std::span<const TnVariavelMenu> variaveis, G grupo) {
  for (const TnVariavelMenu& v : variaveis) AdicionarVariavel(itens, v.nome, v.descricao, v.dica, grupo);
}

void AdicionarFuncaoSituacao(std::vector<TnItemFormula>& itens, const TnFuncaoSituacao& f, G grupo) {
  itens.push_back({S(f.nome), S(f.nome) + "(Código Situação)", S(f.nome) + " (" + S(f.dica) + ")", S(f.dica), grupo,
                   TnTipoItemFormula::Funcao});
}

void AdicionarVariaveisHora(std::vector<TnItemFormula>& itens) {
  for (const TnParteNome& tipo : kTiposHora)
    for (const TnParteNome& periodo : kPeriodosHora) {
      const std::string nome = "Horas" + S(tipo.nome) + S(periodo.nome);
      const std::string descricao = "Horas " + (tipo.descricao.empty() ? "" : S(tipo.descricao) + " ") + S(periodo.descricao);
      AdicionarVariavel(itens, nome, descricao, {}, G::Horas);
    }
}

std::vector<TnItemFormula> MontarItens() {
  std::vector<TnItemFormula> itens;
  for (const TnFuncaoMenu& f : kFuncoes)
    itens.push_back({S(f.nome), S(f.inserir), S(f.legenda), S(f.dica), f.grupo, TnTipoItemFormula::Funcao});
  AdicionarVariaveis(itens, kCargasHorarias, G::CargasHorarias);
  AdicionarVariaveis(itens, kDias, G::Dias);
  AdicionarFuncaoSituacao(itens, kDiasAfastamento, G::Dias);
  for (const TnVariavelEscala& v : kDiasEscala)
    itens.push_back({S(v.nome), S(v.inserir), S(v.descricao), S(v.descricao), G::Dias, TnTipoItemFormula::Variavel});
  for (const TnFuncaoSituacao& f : kHorasSituacao) AdicionarFuncaoSituacao(itens, f, G::Horas);
  AdicionarVariaveisHora(itens);
  AdicionarVariaveis(itens, kAvos13, G::Avos13);
  AdicionarVariaveis(itens, kColaborador, G::Colaborador);
  return itens;
}

}  // namespace

std::span<const TnDescricaoGrupo> GruposFormula() { return kGrupos; }

const std::vector<TnItemFormula>& ItensFormula() {
  static const std::vector<TnItemFormula> itens = MontarItens();
  return itens;
}

const TnItemFormula* EncontrarItemFormula(std::string_view nome) {
  const std::vector<TnItemFormula>& itens = ItensFormula();
  const auto it = std::find_if(itens.begin(), itens.end(),
                               [&](const TnItemFormula& item) { return IguaisSemCaixa(item.nome, nome); });
  return it == itens.end() ? nullptr : &*it;
}

TnItemFormula ItemPersonalizado(std::string_view nome, std::string_view descricao) {
  return {S(nome), S(nome), S(nome) + " (" + S(descricao) + ")", S(descricao), G::Personalizados,
          TnTipoItemFormula::Campo};
}

std::vector<TnItemFormula> CarregarItensPersonalizados(TnDMConexao& conexao) {
  std::vector<TnItemFormula> itens;
  auto ds = ExecutarSQL(conexao, "select Nome, Descricao from EventoFormulaCampo");
  for (ds->First(); !ds->Eof(); ds->Next())
    itens.push_back(ItemPersonalizado(ds->FieldByName("NOME").ComoString(), ds->FieldByName("DESCRICAO").ComoString()));
  return itens;
}

std::string TextoInserir(std::string_view nome) {
  const TnItemFormula* item = EncontrarItemFormula(nome);
  return item ? item->textoInserir : S(nome);
}

}  // namespace payroll
